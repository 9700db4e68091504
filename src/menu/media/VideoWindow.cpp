#include "menu/media/VideoWindow.h"

#include "platform/MediaEngine.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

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
    FClickPending = event->button() == Qt::LeftButton;
    event->accept();
}

void TVideoWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press is no click of its own: a double click starts the action once.
    event->accept();
}

void TVideoWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = event->button() == Qt::LeftButton && std::exchange(FClickPending, false);
    if (clicked && rect().contains(event->position().toPoint()))
        emit OnClick();
}
