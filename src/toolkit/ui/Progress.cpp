#include "toolkit/ui/Progress.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace {

constexpr int PumpIntervalMs = 20;

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Close:
        return event.spontaneous();
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

TProgressScope::TProgressScope(QWidget* operable) : FOperable(operable) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            FBlockedWindows += window;
    }
    FSincePump.start();
    qApp->installEventFilter(this);
}

TProgressScope::~TProgressScope() {
    qApp->removeEventFilter(this);
}

void TProgressScope::Pump() {
    if (!FSincePump.hasExpired(PumpIntervalMs))
        return;
    QCoreApplication::processEvents();
    FSincePump.restart();
}

bool TProgressScope::WaitUntil(const std::function<bool()>& done, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs < 0 ? -1 : timeoutMs);
    // Wakes the loop for a condition that no event announces.
    QTimer tick;
    tick.start(PumpIntervalMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool TProgressScope::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !IsUserInput(*event) || IsOperable(static_cast<QWidget*>(watched)))
        return false;
    // An accepted override keeps the key from the shortcuts, and an ignored close keeps the window open.
    event->setAccepted(event->type() == QEvent::ShortcutOverride);
    return true;
}

bool TProgressScope::IsOperable(const QWidget* widget) const {
    if (FOperable && FOperable->isAncestorOf(widget))
        return true;
    return !FBlockedWindows.contains(widget->window());
}
