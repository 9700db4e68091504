#include "toolkit/richtext/RtfTableBuilder.h"

#include "toolkit/richtext/Rtf.h"

#include <QHash>

#include <algorithm>

namespace {

/// Edges that are closer than this, in twips, are meant to be the same.
constexpr int EdgeTolerance = 30;
constexpr int DefaultCellWidth = 1440;
constexpr int PageWideTable = 8000;
constexpr int MaxEdge = 150'000;
constexpr double MaxBorderPixels = 20;
constexpr double MaxPaddingPixels = 100;
/// The unit of widths in percent, and the type of width that counts in it.
constexpr int FiftiethsPerPercent = 50;
constexpr int WidthInFiftieths = 2;

int ColumnEndingAt(const std::vector<int>& edges, int edge) {
    return int(std::ranges::upper_bound(edges, edge) - edges.begin()) - 1;
}

/// A table that spans the page is to span the view, which is usually narrower; so is one whose width is given in
/// percent, with its share of the view.
void SetWidths(QTextTableFormat& format, const std::vector<int>& edges, std::optional<double> percent) {
    const bool spansPage = percent || edges.back() >= PageWideTable;
    QList<QTextLength> widths;
    int left = 0;
    for (const int edge : edges) {
        const double twips = edge - std::exchange(left, edge);
        widths += spansPage ? QTextLength(QTextLength::PercentageLength, 100 * twips / edges.back())
                            : QTextLength(QTextLength::FixedLength, twips / TwipsPerPixel);
    }
    format.setColumnWidthConstraints(widths);
    if (spansPage)
        format.setWidth(QTextLength(QTextLength::PercentageLength, percent.value_or(100)));
}

} // namespace

bool TRtfTableBuilder::TakeWord(const QByteArray& word, int number, const QColor& color) {
    if (word == "trowd") {
        FRowLayout.clear();
        FPendingCell = {};
        FLeftEdge = FCellGap = 0;
        FAlignment = Qt::AlignLeft;
        FWidthType = FWidth = 0;
    } else if (word == "trftsWidth") {
        FWidthType = number;
    } else if (word == "trwWidth") {
        FWidth = number;
    } else if (word == "cellx") {
        FPendingCell.RightEdge = std::min(number, MaxEdge);
        if (FRowLayout.size() <= MaxTableColumns)
            FRowLayout.push_back(FPendingCell);
        FPendingCell = {};
        FBorderSide = -1;
    } else if (word == "trleft") {
        FLeftEdge = std::clamp(number, -MaxEdge, MaxEdge);
    } else if (word == "trgaph") {
        FCellGap = number;
    } else if (word == "trqc" || word == "trqr") {
        FAlignment = word == "trqc" ? Qt::AlignHCenter : Qt::AlignRight;
    } else if (word == "clmrg") {
        FPendingCell.ContinuesLeft = true;
    } else if (word == "clvmrg") {
        FPendingCell.ContinuesAbove = true;
    } else if (word == "clvertalc" || word == "clvertalb") {
        FPendingCell.Format.setVerticalAlignment(word == "clvertalc" ? QTextCharFormat::AlignMiddle
                                                                     : QTextCharFormat::AlignBottom);
    } else if (word == "clcbpat" && color.isValid()) {
        FPendingCell.Format.setBackground(color);
    } else {
        return TakeBorderWord(word, number, color);
    }
    return true;
}

bool TRtfTableBuilder::TakeBorderWord(const QByteArray& word, int number, const QColor& color) {
    static const QByteArrayList sides = {"clbrdrt", "clbrdrb", "clbrdrl", "clbrdrr"};
    static const QHash<QByteArray, QTextFrameFormat::BorderStyle> styles = {
        {"brdrs", QTextFrameFormat::BorderStyle_Solid},    {"brdrth", QTextFrameFormat::BorderStyle_Solid},
        {"brdrhair", QTextFrameFormat::BorderStyle_Solid}, {"brdrdb", QTextFrameFormat::BorderStyle_Double},
        {"brdrdot", QTextFrameFormat::BorderStyle_Dotted}, {"brdrdash", QTextFrameFormat::BorderStyle_Dashed}};

    if (sides.contains(word)) {
        FBorderSide = int(sides.indexOf(word));
        return true;
    }
    if (FBorderSide < 0 || !word.startsWith("brdr"))
        return false;

    QTextTableCellFormat& format = FPendingCell.Format;
    if (styles.contains(word)) {
        format.setProperty(QTextFormat::TableCellTopBorderStyle + FBorderSide, int(styles[word]));
        if (!format.hasProperty(QTextFormat::TableCellTopBorder + FBorderSide))
            format.setProperty(QTextFormat::TableCellTopBorder + FBorderSide, 1.0);
        if (!format.hasProperty(QTextFormat::TableCellTopBorderBrush + FBorderSide))
            format.setProperty(QTextFormat::TableCellTopBorderBrush + FBorderSide, QBrush(Qt::black));
    } else if (word == "brdrw" && number > 0) {
        format.setProperty(QTextFormat::TableCellTopBorder + FBorderSide,
                           std::clamp(number / TwipsPerPixel, 1.0, MaxBorderPixels));
    } else if (word == "brdrcf" && color.isValid()) {
        format.setProperty(QTextFormat::TableCellTopBorderBrush + FBorderSide, QBrush(color));
    }
    return true;
}

void TRtfTableBuilder::EndCell() {
    FRowBlocks.push_back(std::exchange(FCellBlocks, {}));
}

void TRtfTableBuilder::EndRow() {
    if (!FCellBlocks.empty())
        EndCell();
    TTableBudget().Spend(1, std::ssize(FRowBlocks));

    TRow row;
    int edge = FLeftEdge;
    for (size_t i = 0; i < FRowBlocks.size(); ++i) {
        TCell cell = i < FRowLayout.size() ? FRowLayout[i] : TCell{edge};
        edge = cell.RightEdge > edge + EdgeTolerance ? cell.RightEdge : edge + DefaultCellWidth;
        cell.Blocks = std::move(FRowBlocks[i]);
        if (!cell.ContinuesLeft || row.empty())
            row.push_back(std::move(cell));
        row.back().RightEdge = edge - FLeftEdge;
    }
    FRowBlocks.clear();
    if (!row.empty())
        FRows.push_back(std::move(row));
    if (FWidthType == WidthInFiftieths && FWidth > 0)
        FWidthPercent = std::min(double(FWidth) / FiftiethsPerPercent, 100.0);
}

std::vector<int> TRtfTableBuilder::GridEdges() const {
    std::vector<int> all;
    for (const TRow& row : FRows)
        for (const TCell& cell : row)
            all.push_back(cell.RightEdge);
    std::ranges::sort(all);

    std::vector<int> edges;
    for (const int edge : all)
        if (edges.empty() || edge > edges.back() + EdgeTolerance)
            edges.push_back(edge);
    return edges;
}

void TRtfTableBuilder::PlaceRow(TRow& row, const std::vector<int>& edges, TRichTable& table,
                                std::vector<int>& cellOfColumn) {
    int column = 0;
    for (TCell& cell : row) {
        const int span = ColumnEndingAt(edges, cell.RightEdge) + 1 - column;
        TRichCell* above = cellOfColumn[column] >= 0 ? &table.Cells[cellOfColumn[column]] : nullptr;
        if (cell.ContinuesAbove && above && above->ColumnSpan == span && above->Row + above->RowSpan == table.Rows) {
            ++above->RowSpan;
        } else {
            cellOfColumn[column] = int(table.Cells.size());
            table.Cells.push_back({table.Rows, column, 1, span, cell.Format, std::move(cell.Blocks)});
        }
        column += span;
    }
    ++table.Rows;
}

std::optional<TRichTable> TRtfTableBuilder::Finish() {
    EndRow();
    if (FRows.empty())
        return std::nullopt;
    const std::vector<int> edges = GridEdges();
    FBudget.Spend(std::ssize(FRows), std::ssize(edges));

    TRichTable table;
    table.Columns = int(edges.size());
    std::vector<int> cellOfColumn(edges.size(), -1);
    for (TRow& row : std::exchange(FRows, {}))
        PlaceRow(row, edges, table, cellOfColumn);

    SetWidths(table.Format, edges, std::exchange(FWidthPercent, std::nullopt));
    table.Format.setAlignment(FAlignment);
    table.Format.setBorder(0);
    table.Format.setBorderCollapse(true);
    table.Format.setCellSpacing(0);
    table.Format.setCellPadding(std::clamp(FCellGap / TwipsPerPixel, 0.0, MaxPaddingPixels));
    return table;
}
