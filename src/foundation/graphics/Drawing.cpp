#include "foundation/graphics/Drawing.h"

#include "foundation/graphics/Geometry.h"
#include "foundation/text/Replace.h"
#include "foundation/text/Split.h"
#include "toolkit/Rounding.h"
#include "toolkit/graphics/Color.h"

#include <QFontMetrics>

namespace {

/// `splitter` is given as length by thickness.
void DrawSplitterGrip(QPainter& painter, QSize splitter, int percent, Qt::Orientation orientation) {
    constexpr int DotDistance = 4;
    const int length = Round(splitter.width() * percent / 100.0);
    const int start = (splitter.width() - length) / 2;
    const int across = (splitter.height() - 1) / 2;
    for (int dot = 1; dot <= length / DotDistance; ++dot) {
        const QPoint along(start + dot * DotDistance, across);
        const QRect dark(orientation == Qt::Horizontal ? along : along.transposed(), QSize(1, 1));
        painter.fillRect(dark, ToQColor(clBtnText));
        painter.fillRect(dark.translated(1, 1), ToQColor(clBtnHighlight));
    }
}

} // namespace

void DrawSplitterGripHorz(QPainter& painter, QSize splitter, int percent) {
    DrawSplitterGrip(painter, splitter, percent, Qt::Horizontal);
}

void DrawSplitterGripVert(QPainter& painter, QSize splitter) {
    constexpr int Percent = 40;
    DrawSplitterGrip(painter, splitter.transposed(), Percent, Qt::Vertical);
}

void DrawDashedFrame(QPainter& painter, QSize size) {
    painter.save();
    painter.setPen(QPen(Qt::black, 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.restore();
}

QRect ArrowTriangleBounds(QPoint point, int width, bool up) {
    const int height = width / 2;
    return {point.x(), up ? point.y() - height : point.y(), width, height};
}

QRect DrawArrowTriangle(QPainter& painter, QPoint point, int width, bool up) {
    const int height = width / 2;
    painter.drawPolygon(QPolygon{point, point + QPoint(width, 0), point + QPoint(height, up ? -height : height)});
    return ArrowTriangleBounds(point, width, up);
}

void DrawFocusRectPoints(QPainter& painter, QPoint a, QPoint b) {
    const QRect outer = RectFromPoints(a, b).adjusted(0, 0, 1, 1);
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    for (const QRect& side : QRegion(outer) - outer.adjusted(1, 1, -1, -1))
        for (int y = side.top(); y <= side.bottom(); ++y)
            for (int x = side.left() + ((side.left() + y) & 1); x <= side.right(); x += 2)
                painter.fillRect(x, y, 1, 1, Qt::white);
    painter.restore();
}

int FontTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, "AjpQqyEÄ[_").height();
}

int MaxTextWidth(const QStringList& texts, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

int MaxLineWidth(const QString& text, const QString& delimiter, const QFont& font, bool stripAccel) {
    QStringList lines = SplitByText(text, delimiter);
    if (stripAccel)
        for (QString& line : lines)
            line = ReplaceUnescapedChar(line, u'&', QString());
    return MaxTextWidth(lines, font);
}
