#include "components/texteditor/TableEditing.h"

#include "components/texteditor/Formatting.h"
#include "toolkit/richtext/RichContent.h"

#include <numeric>

namespace {

constexpr double CellPadding = 2;
constexpr double MinColumnPercent = 1;
constexpr TCellSide AllSides[] = {sideTop, sideBottom, sideLeft, sideRight};

QRect AreaOf(const QTextTableCell& cell) {
    return {cell.column(), cell.row(), cell.columnSpan(), cell.rowSpan()};
}

QRect EdgeOf(const QRect& area, TCellSide side) {
    const QRect edges[] = {{area.topLeft(), area.topRight()},
                           {area.bottomLeft(), area.bottomRight()},
                           {area.topLeft(), area.bottomLeft()},
                           {area.topRight(), area.bottomRight()}};
    return edges[side];
}

void SetBorderOf(QTextTableCell cell, TCellSide side, bool visible) {
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setProperty(QTextFormat::TableCellTopBorder + int(side), visible ? 1.0 : 0.0);
    format.setProperty(QTextFormat::TableCellTopBorderStyle + int(side),
                       visible ? QTextFrameFormat::BorderStyle_Solid : QTextFrameFormat::BorderStyle_None);
    format.setProperty(QTextFormat::TableCellTopBorderBrush + int(side), QBrush(Qt::black));
    cell.setFormat(format);
}

/// In percent, adding up to 100. Columns that have no width of their own count as equal.
std::vector<double> ColumnShares(const QTextTable& table) {
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    std::vector<double> shares(table.columns(), 1);
    const auto comparable = [&](QTextLength width) { return width.type() == widths[0].type() && width.rawValue() > 0; };
    if (widths.size() == table.columns() && std::ranges::all_of(widths, comparable))
        std::ranges::transform(widths, shares.begin(), &QTextLength::rawValue);
    const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
    for (double& share : shares)
        share *= 100 / total;
    return shares;
}

void SetColumnShares(QTextTable& table, const std::vector<double>& shares) {
    QList<QTextLength> widths;
    for (const double share : shares)
        widths += QTextLength(QTextLength::PercentageLength, share);
    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(widths);
    table.setFormat(format);
}

void RebalanceColumns(QTextTable& table) {
    if (table.format().columnWidthConstraints().value(0).type() != QTextLength::FixedLength)
        SetColumnShares(table, ColumnShares(table));
}

void SpendTables(const QTextFrame& frame, TTableBudget& budget) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
            budget.Spend(table->rows(), table->columns());
        SpendTables(*child, budget);
    }
}

} // namespace

void CheckTableRoom(const QTextDocument& document, int rows, int columns) {
    TTableBudget budget;
    SpendTables(*document.rootFrame(), budget);
    budget.Spend(rows, columns);
}

void InsertTable(QTextCursor& cursor, const TNewTable& table) {
    CheckTableRoom(*cursor.document(), table.Rows, table.Columns);
    // The borders are the cells' own, so that each side can be switched by itself.
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(CellPadding);
    format.setWidth(QTextLength(QTextLength::PercentageLength, table.WidthPercent));

    const TUndoStep step(cursor);
    QTextTable* inserted = cursor.insertTable(table.Rows, table.Columns, format);
    RebalanceColumns(*inserted);
    for (int row = 0; table.Borders && row < table.Rows; ++row)
        for (int column = 0; column < table.Columns; ++column)
            for (const TCellSide side : AllSides)
                SetBorderOf(inserted->cellAt(row, column), side, true);
}

TCellRange::TCellRange(const QTextCursor& selection) : FSelection(selection), FTable(selection.currentTable()) {
    if (!FTable)
        return;
    FArea = AreaOf(FTable->cellAt(selection));
    if (selection.hasComplexSelection())
        FArea |= AreaOf(FTable->cellAt(selection.anchor()));
}

QList<QTextTableCell> TCellRange::Cells() const {
    return CellsIn(FArea);
}

/// A merged cell is listed once; what lies outside the table is skipped.
QList<QTextTableCell> TCellRange::CellsIn(const QRect& area) const {
    QList<QTextTableCell> cells;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            const QTextTableCell cell = FTable->cellAt(row, column);
            if (cell.isValid() && (AreaOf(cell) & area).topLeft() == QPoint(column, row))
                cells += cell;
        }
    }
    return cells;
}

void TCellRange::InsertRows(bool below) {
    CheckTableRoom(*FTable->document(), FArea.height(), FTable->columns());
    const TUndoStep step(FSelection);
    const QRect added(0, below ? FArea.bottom() + 1 : FArea.top(), FTable->columns(), FArea.height());
    FTable->insertRows(added.top(), added.height());
    CopyFormats(added, {0, below ? -added.height() : added.height()});
}

void TCellRange::InsertColumns(bool right) {
    CheckTableRoom(*FTable->document(), FTable->rows(), FTable->columns() + FArea.width());
    const TUndoStep step(FSelection);
    const QRect added(right ? FArea.right() + 1 : FArea.left(), 0, FArea.width(), FTable->rows());
    FTable->insertColumns(added.left(), added.width());
    CopyFormats(added, {right ? -added.width() : added.width(), 0});
    RebalanceColumns(*FTable);
}

/// Qt gives a new cell the format of whatever follows it in the text, and the last one none.
void TCellRange::CopyFormats(const QRect& added, QPoint toModel) {
    for (QTextTableCell cell : CellsIn(added))
        if (added.contains(AreaOf(cell)))
            cell.setFormat(FTable->cellAt(cell.row() + toModel.y(), cell.column() + toModel.x()).format());
}

void TCellRange::DeleteRows() {
    FTable->removeRows(FArea.top(), FArea.height());
}

void TCellRange::DeleteColumns() {
    if (FArea.width() == FTable->columns())
        return DeleteTable();
    const TUndoStep step(FSelection);
    FTable->removeColumns(FArea.left(), FArea.width());
    RebalanceColumns(*FTable);
}

void TCellRange::DeleteTable() {
    FTable->removeRows(0, FTable->rows());
}

void TCellRange::Merge() {
    FTable->mergeCells(FArea.top(), FArea.left(), FArea.height(), FArea.width());
}

bool TCellRange::CanSplit() const {
    return std::ranges::any_of(Cells(), [](const QTextTableCell& cell) { return AreaOf(cell).size() != QSize(1, 1); });
}

void TCellRange::Split() {
    const TUndoStep step(FSelection);
    for (const QTextTableCell& cell : Cells())
        if (AreaOf(cell).size() != QSize(1, 1))
            FTable->splitCell(cell.row(), cell.column(), 1, 1);
}

void TCellRange::ChangeCells(const std::function<void(QTextTableCellFormat&)>& change) {
    const TUndoStep step(FSelection);
    for (QTextTableCell cell : Cells()) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        change(format);
        cell.setFormat(format);
    }
}

bool TCellRange::HasBorder(TCellSide side) const {
    return std::ranges::all_of(CellsIn(EdgeOf(FArea, side)), [&](const QTextTableCell& cell) {
        const int property = QTextFormat::TableCellTopBorder + int(side);
        const QTextCharFormat format = cell.format();
        return (format.hasProperty(property) ? format.doubleProperty(property) : FTable->format().border()) > 0;
    });
}

void TCellRange::SetBorder(TCellSide side, bool visible) {
    const TUndoStep step(FSelection);
    for (const QTextTableCell& cell : CellsIn(EdgeOf(FArea, side)))
        SetSide(cell, side, visible);
}

void TCellRange::SetAllBorders(bool visible) {
    const TUndoStep step(FSelection);
    for (const QTextTableCell& cell : Cells())
        for (const TCellSide side : AllSides)
            SetSide(cell, side, visible);
}

/// Neighbours share their line, so they have to agree on it.
void TCellRange::SetSide(const QTextTableCell& cell, TCellSide side, bool visible) {
    static constexpr QPoint Outwards[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    static constexpr TCellSide Facing[] = {sideBottom, sideTop, sideRight, sideLeft};
    SetBorderOf(cell, side, visible);
    for (const QTextTableCell& neighbour : CellsIn(EdgeOf(AreaOf(cell), side).translated(Outwards[side])))
        SetBorderOf(neighbour, Facing[side], visible);
}

double TCellRange::ColumnWidth() const {
    return ColumnShares(*FTable)[FArea.left()];
}

void TCellRange::SetColumnWidth(double percent) {
    std::vector<double> shares = ColumnShares(*FTable);
    const int others = FTable->columns() - FArea.width();
    const double width = std::min(percent, (100 - others * MinColumnPercent) / FArea.width());
    if (others == 0 || width <= 0)
        return SetColumnShares(*FTable, std::vector(shares.size(), 100.0 / FTable->columns()));

    const auto first = shares.begin() + FArea.left();
    const double restBefore = 100 - std::accumulate(first, first + FArea.width(), 0.0);
    for (double& share : shares)
        share *= (100 - width * FArea.width()) / restBefore;
    std::fill_n(first, FArea.width(), width);
    SetColumnShares(*FTable, shares);
}
