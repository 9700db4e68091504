#pragma once

#include "foundation/text/CompareValues.h"

#include <QStringList>

#include <functional>

class TByteReader;
class TCustomIniFile;

/// A grid of texts whose rows may differ in length. Reading outside it gives a default, and writing makes it grow.
class TStringTable {
public:
    /// Both count rows.
    struct TLoadEvents {
        std::function<void(qint64 progressMax)> OnLoadProgressStart;
        std::function<void(qint64 progress)> OnLoadProgress;
    };

    int Count() const { return static_cast<int>(FRows.size()); }
    /// The most cells that any row has had since the last Clear.
    int ColCount() const { return FColCount; }
    const QList<QStringList>& Rows() const { return FRows; }
    QStringList GetLine(int row) const { return FRows.value(row); }
    QString GetCell(int col, int row, const QString& fallback = {}) const;

    void SetCell(int col, int row, const QString& value);
    /// These append a row and return its index.
    int Add(const QStringList& cells);
    int Add(const QString& cell) { return Add(QStringList{cell}); }
    int Add(std::initializer_list<QString> cells) { return Add(QStringList(cells)); }
    void DeleteCol(int col);
    void Clear();
    /// Copies the cells, and unlike an assignment neither empty rows at the end nor the width of deleted columns.
    void Assign(const TStringTable& source);

    /// The first row from `firstRow` on whose cell equals or contains `value` in any case; -1 when there is none.
    /// `endReached` tells that the last row was compared, and did not match either.
    int IndexOf(const QString& value, int col, int firstRow = 0) const;
    int IndexOf(const QString& value, int col, int firstRow, bool& endReached) const;
    int IndexOfPart(const QString& value, int col, int firstRow = 0) const;
    int IndexOfPart(const QString& value, int col, int firstRow, bool& endReached) const;

    /// The most significant column comes first; one without a type compares as text.
    void Sort(const QList<int>& columns, const QList<TContentType>& types, bool ascending = true,
              TEmptyPos nullOrder = epSmallest);

    /// Every row is written ColCount fields wide.
    QString LineToCSV(int row, QChar sepField = u';', QChar sepText = u'"', bool canHaveLineBreaks = false) const;
    void LineFromCSV(const QString& text);

    /// The whole table on one line: its CSV rows as fields, separated by "|" and quoted with "#".
    QString SaveToCSV() const;
    void LoadFromCSV(const QString& text);

    /// The comma text in which projects store a list view: one item to a row, with tabs between the cells.
    void LoadFromListViewCommaText(const QString& text);

    void SaveToIni(TCustomIniFile& ini, const QString& section) const;
    void LoadFromIni(const TCustomIniFile& ini, const QString& section, const TLoadEvents& events = {});

    /// Appends to `stream`.
    void SaveToStream(QByteArray& stream) const;
    /// Another tag or version leaves the table empty, and data that ends early gives its complete rows.
    /// Only a cut-off signature throws EReadError.
    void LoadFromStream(TByteReader& stream);
    /// The form in the content trees of older projects.
    void LoadFromStreamANSI(TByteReader& stream);

    bool operator==(const TStringTable& other) const { return FRows == other.FRows; }

private:
    QList<QStringList> FRows;
    int FColCount = 0;
};
