#include "toolkit/ui/Progress.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace {

constexpr int PumpIntervalMs = 20;

bool IsUserInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::Close:
        return event.spontaneous();
    case QEvent::MouseMove: // A list selects under a held button, also when it never saw the press.
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::ShortcutOverride:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

/// Qt moves the focus before any filter sees a widget's press, so a press has to be caught at its window.
const QWidget* TargetOf(QObject& watched, const QEvent& event) {
    if (watched.isWidgetType())
        return static_cast<QWidget*>(&watched);
    const bool movesFocus = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick ||
                            event.type() == QEvent::Wheel;
    if (!movesFocus || !watched.isWindowType())
        return nullptr;
    const QWidget* window = QWidget::find(static_cast<QWindow&>(watched).winId());
    const QPoint position = static_cast<const QSinglePointEvent&>(event).position().toPoint();
    const QWidget* child = window ? window->childAt(position) : nullptr;
    return child ? child : window;
}

} // namespace

TProgressScope::TProgressScope(QWidget* operable) : FOperable(operable) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            FBlockedWindows += window;
    }
    qApp->installEventFilter(this);
}

TProgressScope::~TProgressScope() {
    qApp->removeEventFilter(this);
}

void TProgressScope::Pump() {
    // The first call often follows a progress window's show, and the window should not wait for the next one.
    if (FSincePump.isValid() && !FSincePump.hasExpired(PumpIntervalMs))
        return;
    QCoreApplication::processEvents();
    FSincePump.start();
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
    const QWidget* target = IsUserInput(*event) ? TargetOf(*watched, *event) : nullptr;
    if (!target || IsOperable(target))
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
