#include "foundation/tables/StringTable.h"

#include "foundation/text/Search.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

template <typename Predicate>
int FirstRowWhere(const TStringTable& table, int col, int firstRow, bool& endReached, Predicate matches) {
    const int start = std::max(firstRow, 0);
    for (int row = start; row < table.Count(); ++row) {
        if (matches(table.GetCell(col, row))) {
            endReached = false;
            return row;
        }
    }
    endReached = start < table.Count();
    return -1;
}

} // namespace

QString TStringTable::GetCell(int col, int row, const QString& fallback) const {
    return GetLine(row).value(col, fallback);
}

void TStringTable::SetCell(int col, int row, const QString& value) {
    if (col < 0 || row < 0)
        return;
    if (row >= FRows.size())
        FRows.resize(row + 1);
    QStringList& cells = FRows[row];
    if (col >= cells.size())
        cells.resize(col + 1);
    cells[col] = value;
    FColCount = std::max(FColCount, col + 1);
}

int TStringTable::Add(const QStringList& cells) {
    FColCount = std::max(FColCount, static_cast<int>(cells.size()));
    FRows.append(cells);
    return Count() - 1;
}

void TStringTable::DeleteCol(int col) {
    for (QStringList& cells : FRows) {
        if (col >= 0 && col < cells.size())
            cells.removeAt(col);
    }
}

void TStringTable::Clear() {
    FRows.clear();
    FColCount = 0;
}

void TStringTable::Assign(const TStringTable& source) {
    QList<QStringList> rows = source.FRows;
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    Clear();
    for (const QStringList& cells : std::as_const(rows))
        Add(cells);
}

int TStringTable::IndexOf(const QString& value, int col, int firstRow) const {
    bool endReached = false;
    return IndexOf(value, col, firstRow, endReached);
}

int TStringTable::IndexOf(const QString& value, int col, int firstRow, bool& endReached) const {
    return FirstRowWhere(*this, col, firstRow, endReached, [&](const QString& cell) { return SameText(cell, value); });
}

int TStringTable::IndexOfPart(const QString& value, int col, int firstRow) const {
    bool endReached = false;
    return IndexOfPart(value, col, firstRow, endReached);
}

int TStringTable::IndexOfPart(const QString& value, int col, int firstRow, bool& endReached) const {
    return FirstRowWhere(*this, col, firstRow, endReached,
                         [&](const QString& cell) { return TextContains(cell, value); });
}

void TStringTable::Sort(const QList<int>& columns, const QList<TContentType>& types, bool ascending,
                        TEmptyPos nullOrder) {
    std::stable_sort(FRows.begin(), FRows.end(), [&](const QStringList& a, const QStringList& b) {
        int order = 0;
        for (qsizetype i = 0; i < columns.size() && order == 0; ++i)
            order = CompareTextValues(a.value(columns[i]), b.value(columns[i]), types.value(i, ctString), ascending,
                                      nullOrder);
        return order < 0;
    });
}
