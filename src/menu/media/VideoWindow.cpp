#include "menu/media/VideoWindow.h"

#include "platform/MediaEngine.h"

#include <QMouseEvent>
#include <QPainter>

TVideoWindow::TVideoWindow(TMediaEngine& engine, QWidget* parent) : QWidget(parent), FEngine(engine) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&engine, &TMediaEngine::OnFrame, this, qOverload<>(&QWidget::update));
}

void TVideoWindow::SetBlank(bool blank) {
    FBlank = blank;
    update();
}

void TVideoWindow::paintEvent(QPaintEvent*) {
    // The engine scales better than the painter, and off this thread; only the frame at hand may be stretched here.
    FEngine.SetFrameSize(size() * devicePixelRatio());
    const QImage frame = FEngine.Frame();
    QPainter painter(this);
    if (FBlank || frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), frame);
}

void TVideoWindow::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void TVideoWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}
