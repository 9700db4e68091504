#include "platform/Desktop.h"

#include <QMenu>
#include <QShortcut>

namespace {

const QString MenuName = QStringLiteral("SystemMenu");

/// A window manager's menu takes no entries, so the window gets one of its own with the same commands.
QMenu* CreateSystemMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(MenuName);
    QAction* restore = menu->addAction("&Wiederherstellen", window, &QWidget::showNormal);
    menu->addAction("Mi&nimieren", window, &QWidget::showMinimized);
    QAction* maximize = menu->addAction("Ma&ximieren", window, &QWidget::showMaximized);
    menu->addSeparator();
    menu->addAction("&Schließen", window, &QWidget::close);

    auto* shortcut = new QShortcut(window);
    // Many desktops keep Alt+Space for themselves.
    shortcut->setKeys({Qt::ALT | Qt::Key_Space, Qt::ALT | Qt::SHIFT | Qt::Key_Space});
    QObject::connect(shortcut, &QShortcut::activated, menu, [=] {
        restore->setEnabled(window->isMaximized());
        maximize->setEnabled(window->windowState() == Qt::WindowNoState &&
                             window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint) &&
                             window->minimumSize() != window->maximumSize());
        menu->popup(window->mapToGlobal(QPoint(0, 0)));
    });
    return menu;
}

} // namespace

QAction* AddSystemMenuEntry(QWidget& window, const QString& caption) {
    auto* menu = window.findChild<QMenu*>(MenuName, Qt::FindDirectChildrenOnly);
    if (!menu)
        menu = CreateSystemMenu(&window);
    menu->addSeparator();
    return menu->addAction(caption);
}
