#include "components/texteditor/TableGrid.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>

namespace {

/// Where the lines between the columns and between the rows lie, the outer ones included.
struct TGridLines {
    std::vector<int> X;
    std::vector<int> Y;
};

/// Qt does not tell where a cell lies, only where its text does.
TGridLines GridLinesOf(const QTextTable& table, const QRect& bounds) {
    const QAbstractTextDocumentLayout& layout = *table.document()->documentLayout();
    const double padding = table.format().cellPadding();
    TGridLines lines{std::vector(table.columns() + 1, bounds.right()), std::vector(table.rows() + 1, bounds.bottom())};
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            const QPointF text = layout.blockBoundingRect(cell.firstCursorPosition().block()).topLeft();
            lines.X[cell.column()] = std::min(lines.X[cell.column()], qRound(text.x() - padding));
            lines.Y[cell.row()] = std::min(lines.Y[cell.row()], qRound(text.y() - padding));
        }
    }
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

void PaintGrid(QPainter& painter, const QTextTable& table, const QRect& bounds) {
    const TGridLines lines = GridLinesOf(table, bounds);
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
        const QRectF bounds = frame.document()->documentLayout()->frameBoundingRect(child);
        if (!bounds.intersects(area))
            continue;
        if (const auto* table = qobject_cast<QTextTable*>(child); table && table->format().border() <= 0)
            PaintGrid(painter, *table, bounds.toRect());
        PaintTableGrids(painter, *child, area);
    }
}
