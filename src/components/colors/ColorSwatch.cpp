#include "components/colors/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

TColorSwatch::TColorSwatch(const QString& name, QSize size, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setFixedSize(size);
}

void TColorSwatch::SetColor(TColor color) {
    FColor = color;
    update();
}

void TColorSwatch::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(contentsRect(), ToQColor(FColor));
    drawFrame(&painter);
}

void TColorSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit OnClick();
}
