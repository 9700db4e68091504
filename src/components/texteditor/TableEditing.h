#pragma once

#include <QRect>
#include <QTextCursor>
#include <QTextTable>

#include <functional>

/// In the order in which Qt numbers the properties of a cell's sides.
enum TCellSide { sideTop, sideBottom, sideLeft, sideRight };

/// What a new table is like.
struct TNewTable {
    int Rows = 2;
    int Columns = 2;
    int WidthPercent = 100;
    bool Borders = true;
};

/// Throws EReadError when the text's tables, with one more of this size, would be too large to be read again.
void CheckTableRoom(const QTextDocument& document, int rows, int columns);

/// Leaves the cursor in the first cell.
void InsertTable(QTextCursor& cursor, const TNewTable& table);

/// The cells that a cursor has selected, or the one in which it stands. Each change is one step of undo, and ends
/// the use of the range.
class TCellRange {
public:
    explicit TCellRange(const QTextCursor& selection);

    /// Null outside a table, where nothing else may be asked.
    QTextTable* Table() const { return FTable; }
    QList<QTextTableCell> Cells() const;

    /// As many as are selected.
    void InsertRows(bool below);
    void InsertColumns(bool right);
    void DeleteRows();
    void DeleteColumns();
    void DeleteTable();

    bool CanMerge() const { return FSelection.hasComplexSelection(); }
    void Merge();
    bool CanSplit() const;
    void Split();

    void ChangeCells(const std::function<void(QTextTableCellFormat&)>& change);

    /// These two mean the outer side of the range.
    bool HasBorder(TCellSide side) const;
    void SetBorder(TCellSide side, bool visible);
    /// Every side of every cell.
    void SetAllBorders(bool visible);

    /// In percent of the table's width. The other columns share the rest as they did before.
    double ColumnWidth() const;
    void SetColumnWidth(double percent);

private:
    QList<QTextTableCell> CellsIn(const QRect& area) const;
    void CopyFormats(const QRect& added, QPoint toModel);
    void SetSide(const QTextTableCell& cell, TCellSide side, bool visible);

    QTextCursor FSelection;
    QTextTable* FTable;
    /// Columns across, rows down.
    QRect FArea;
};
