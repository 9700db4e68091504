#include "components/texteditor/TableGrid.h"

#include "components/texteditor/Formatting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>

#include <limits>

namespace {

/// Qt reports a table a few pixels off its true place.
constexpr QMarginsF Slack(10, 10, 10, 10);

/// Where the lines between the columns and between the rows lie, the outer ones included.
struct TGridLines {
    std::vector<int> X;
    std::vector<int> Y;
};

/// Qt does not tell where a cell lies, only where its text does.
TGridLines GridLinesOf(const QTextTable& table) {
    constexpr int Unknown = std::numeric_limits<int>::max();
    TGridLines lines{std::vector(table.columns() + 1, Unknown), std::vector(table.rows() + 1, Unknown)};
    QRect whole;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            const QRectF text =
                ParagraphRoom(cell.firstCursorPosition().block()) | ParagraphRoom(cell.lastCursorPosition().block());
            const QRect padded = (text + (QMarginsF() + table.format().cellPadding())).toRect();
            lines.X[cell.column()] = std::min(lines.X[cell.column()], padded.left());
            lines.Y[cell.row()] = std::min(lines.Y[cell.row()], padded.top());
            whole |= padded;
        }
    }
    lines.X.back() = whole.right();
    lines.Y.back() = whole.bottom();
    return lines;
}

void PaintCellSides(QPainter& painter, const QTextTableCellFormat& format, const QRect& cell) {
    if (format.topBorder() <= 0)
        painter.drawLine(cell.topLeft(), cell.topRight());
    if (format.bottomBorder() <= 0)
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    if (format.leftBorder() <= 0)
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
    if (format.rightBorder() <= 0)
        painter.drawLine(cell.topRight(), cell.bottomRight());
}

void PaintGrid(QPainter& painter, const QTextTable& table) {
    const TGridLines lines = GridLinesOf(table);
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() == row && cell.column() == column)
                PaintCellSides(painter, cell.format().toTableCellFormat(),
                               {QPoint(lines.X[column], lines.Y[row]),
                                QPoint(lines.X[column + cell.columnSpan()], lines.Y[row + cell.rowSpan()])});
        }
    }
}

} // namespace

void PaintTableGrids(QPainter& painter, const QTextFrame& frame, const QRectF& area) {
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (QTextFrame* child : frame.childFrames()) {
        if (!frame.document()->documentLayout()->frameBoundingRect(child).intersects(area + Slack))
            continue;
        if (const auto* table = qobject_cast<QTextTable*>(child); table && table->format().border() <= 0)
            PaintGrid(painter, *table);
        PaintTableGrids(painter, *child, area);
    }
}
