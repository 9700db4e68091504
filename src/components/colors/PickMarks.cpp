#include "components/colors/PickMarks.h"

#include <QPainter>
#include <QPixmap>

QCursor EyedropperCursor() {
    constexpr QPoint Tip(1, 22);
    QPixmap shape(32, 32);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QPointF(Tip) + QPointF(0.5, 0.5));
    painter.rotate(-45);

    // Each part has a rim in the opposite colour, so that it shows on any background.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{0, 0}, {5, -2}, {17, -2}, {17, 2}, {5, 2}}));
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(17, -3, 10, 6), 3, 3);
    painter.drawRect(QRectF(16, -5, 3, 10));
    painter.end();
    return QCursor(shape, Tip.x(), Tip.y());
}

void DrawPickMarker(QPainter& painter, QPoint center, int radius) {
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(center, radius, radius);
    painter.restore();
}
