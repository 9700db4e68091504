#include "designer/tools/Layer.h"

#include "menu/controls/ControlDrawing.h"

#include <QMouseEvent>

namespace {

constexpr int CrossArm = 3;

} // namespace

TLayer::TLayer(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void TLayer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.save();
    painter.setPen(Pen);
    painter.setBrush(Brush);
    painter.setCompositionMode(CopyMode);
    emit OnPaint(painter);
    painter.restore();

    if (FGrid && FGridStep > 0) {
        if (FGridStyle == gsLine)
            PaintLines(painter);
        else
            PaintPoints(painter);
    }
    if (FBorderStyle == TControl::bsSingle)
        DrawPolyline(painter, clBlack, {{0, height()}, {0, 0}, {width(), 0}});
}

void TLayer::PaintLines(QPainter& painter) const {
    painter.setPen(QPen(ToQColor(FGridColor), 1, FGridLineStyle));
    for (int x = 0; x < width(); x += FGridStep)
        painter.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += FGridStep)
        painter.drawLine(0, y, width(), y);
}

void TLayer::PaintPoints(QPainter& painter) const {
    const QColor color = ToQColor(FGridColor);
    const int arm = FGridStyle == gsCross ? CrossArm : 0;
    for (int y = 0; y <= height(); y += FGridStep) {
        for (int x = 0; x <= width(); x += FGridStep) {
            painter.fillRect(x - arm, y, 2 * arm + 1, 1, color);
            painter.fillRect(x, y - arm, 1, 2 * arm + 1, color);
        }
    }
}

void TLayer::mousePressEvent(QMouseEvent* event) {
    emit OnMouseDown(event->pos());
}

void TLayer::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(event->pos());
}

void TLayer::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        emit OnClick();
    emit OnMouseUp(event->pos());
}

void TLayer::mouseDoubleClickEvent(QMouseEvent* event) {
    emit OnDblClick();
    emit OnMouseDown(event->pos());
}
