#include "foundation/widgets/SizeGrip.h"

#include "toolkit/Exception.h"

#include <QMouseEvent>
#include <QWindow>

namespace {

constexpr int GripSide = 16;

} // namespace

TSizeGrip::TSizeGrip(QWidget* form) : QSizeGrip(form) {
    if (!form || !form->isWindow())
        throw EInvalidOperation(objectName() + ": Owner muss TForm sein!");
    resize(GripSide, GripSide);
    form->installEventFilter(this);
    ShowCursor();
}

void TSizeGrip::SetCursor(const QCursor& cursor) {
    FCursor = cursor;
    ShowCursor();
}

// This replaces the filter of QSizeGrip, which would hide the grip.
bool TSizeGrip::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        ShowCursor();
    } else if (event->type() == QEvent::Resize || event->type() == QEvent::Show) {
        move(parentWidget()->width() - width(), parentWidget()->height() - height());
        raise();
    }
    return false;
}

void TSizeGrip::moveEvent(QMoveEvent* event) {
    QSizeGrip::moveEvent(event);
    ShowCursor();
}

void TSizeGrip::mousePressEvent(QMouseEvent* event) {
    if (window()->isMaximized())
        return;
    if (event->button() == Qt::LeftButton)
        QSizeGrip::mousePressEvent(event);
    else if (QWindow* handle = window()->windowHandle())
        handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
}

void TSizeGrip::ShowCursor() {
    setCursor(window()->isMaximized() ? Qt::ForbiddenCursor : FCursor);
}
