#include "platform/Desktop.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QShortcut>
#include <QTranslator>

namespace {

const QString MenuName = QStringLiteral("SystemMenu");

/// A window command in the German of the Windows menu and in the English that Qt's translations know.
struct TWindowCommand {
    const char* German;
    const char* English;
};

constexpr TWindowCommand Restore{"&Wiederherstellen", "&Restore"};
constexpr TWindowCommand Minimize{"Mi&nimieren", "Mi&nimize"};
constexpr TWindowCommand Maximize{"Ma&ximieren", "Ma&ximize"};
constexpr TWindowCommand Close{"&Schließen", "&Close"};

/// Like the menu of Windows it speaks the system's language, whatever language the program shows. A system that
/// names none counts as German, as it does for the choice of the language file.
QString Caption(const TWindowCommand& command) {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::German || system.language() == QLocale::C)
        return command.German;
    // Without a file of that language the translations stay empty.
    static QTranslator translations;
    [[maybe_unused]] static const bool loaded =
        translations.load(system, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString translated = translations.translate("QMdiSubWindow", command.English);
    return translated.isEmpty() ? command.English : translated;
}

/// A window manager's menu takes no entries, so the window gets one of its own with the same commands.
QMenu* CreateSystemMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(MenuName);
    QAction* restore = menu->addAction(Caption(Restore), window, &QWidget::showNormal);
    menu->addAction(Caption(Minimize), window, &QWidget::showMinimized);
    QAction* maximize = menu->addAction(Caption(Maximize), window, &QWidget::showMaximized);
    menu->addSeparator();
    menu->addAction(Caption(Close), window, &QWidget::close);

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
