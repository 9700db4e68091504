#include "editor/HelpKey.h"

#include "foundation/widgets/HelpSystem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

THelpKey::THelpKey() {
    qApp->installEventFilter(this);
}

bool THelpKey::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QKeyEvent*>(event)->keyCombination() != QKeyCombination(Qt::Key_F1))
        return false;
    ShowHelpFor(*static_cast<QWidget*>(watched));
    return true;
}
