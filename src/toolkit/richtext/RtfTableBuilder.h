#pragma once

#include "toolkit/richtext/RichContent.h"

#include <QByteArray>

#include <optional>

/// Gathers the rows of an RTF table. Each row has cell edges of its own; they are laid over one grid at the end.
class TRtfTableBuilder {
public:
    /// Takes a control word that describes a row or a cell; false for any other. `color` is the entry of the
    /// colour table that `number` would name.
    bool TakeWord(const QByteArray& word, int number, const QColor& color);

    void AddParagraph(TRichParagraph paragraph) { FCellBlocks.emplace_back(std::move(paragraph)); }
    bool CellIsEmpty() const { return FCellBlocks.empty(); }
    void EndCell();
    void EndRow();

    /// The table so far, if there is one; the builder then starts anew.
    std::optional<TRichTable> Finish();

private:
    /// A cell as its row describes it.
    struct TCell {
        int RightEdge = 0;
        bool ContinuesLeft = false;
        bool ContinuesAbove = false;
        QTextTableCellFormat Format;
        TRichBlocks Blocks;
    };
    using TRow = std::vector<TCell>;

    bool TakeBorderWord(const QByteArray& word, int number, const QColor& color);
    std::vector<int> GridEdges() const;
    static void PlaceRow(TRow& row, const std::vector<int>& edges, TRichTable& table, std::vector<int>& cellOfColumn);

    TCell FPendingCell;
    /// The side that border words describe, in the order of Qt's properties; -1 while they describe no cell.
    int FBorderSide = -1;
    TRow FRowLayout;
    int FLeftEdge = 0;
    int FCellGap = 0;
    Qt::Alignment FAlignment = Qt::AlignLeft;
    /// The row's width and the type of that; with a type for percent, the table's width in percent.
    int FWidthType = 0;
    int FWidth = 0;
    std::optional<double> FWidthPercent;

    TRichBlocks FCellBlocks;
    std::vector<TRichBlocks> FRowBlocks;
    std::vector<TRow> FRows;
    TTableBudget FBudget;
};
