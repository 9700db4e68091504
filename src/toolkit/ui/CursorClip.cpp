#include "toolkit/ui/CursorClip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

/// Puts the pointer back whenever a move takes it out of the parent widget. During a drag the program gets every
/// move, wherever the pointer is, so this needs no help from the system.
class TCursorClip : public QObject {
public:
    explicit TCursorClip(QWidget& control) : QObject(&control) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
            return false;
        const auto* control = static_cast<QWidget*>(parent());
        const QPoint position = control->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition()).toPoint();
        const QPoint inside(std::clamp(position.x(), 0, std::max(0, control->width() - 1)),
                            std::clamp(position.y(), 0, std::max(0, control->height() - 1)));
        if (inside != position)
            QCursor::setPos(control->screen(), control->mapToGlobal(inside));
        return false;
    }
};

QPointer<TCursorClip> ActiveClip;

} // namespace

void ClipCursorToControl(QWidget& control) {
    ReleaseCursorClip();
    ActiveClip = new TCursorClip(control);
}

void ReleaseCursorClip() {
    delete ActiveClip;
}
