#pragma once

#include "foundation/settings/QivIni.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

#include <optional>

class TCommandList;

/// Lets the user arrange a toolbar, and keeps the arrangement in the settings. Actions are known by their objectName.
/// A drop-down menu is that of the action's button (QToolButton::setMenu), so the action stays plain in other menus.
class TToolBarSaver : public QObject {
    Q_OBJECT

public:
    /// The layout is stored in the section "<owner's objectName>.<name>".
    TToolBarSaver(const QString& name, QToolBar* toolBar, QObject* owner);

    // The actions that the user may choose from. They and their menus have to outlive their registration.
    void AddAction(QAction* action, QMenu* dropDownMenu = nullptr);
    void AddActions(const QList<QAction*>& actions, bool requiresIcon);
    void AddActions(const QToolBar& toolBar);
    void AddDropDownMenu(QAction* action, QMenu* dropDownMenu);
    void DeleteAction(QAction* action);

    // Both throw EInvalidOperation without a toolbar or IniName.
    /// Shows the dialog and applies its result.
    void Execute();
    /// Rebuilds the toolbar when a layout is stored.
    void UpdateToolBar();

    QPointer<QToolBar> ToolBar;
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
    /// Sorts the dialog's available commands by their captions.
    bool Sort = false;
    QIcon SeparatorIcon;
    /// For a rebuilt button whose action has no icon.
    QIcon DefaultIcon;

private:
    /// Null is a separator.
    using TButtons = QList<QAction*>;

    void RequireSetUp() const;
    QString LayoutSection() const;
    std::optional<TButtons> LoadLayout() const;
    void SaveLayout(const std::optional<TButtons>& buttons) const;
    TButtons TakeOverToolBar();
    TButtons AvailableBeside(const TButtons& buttons) const;
    void Fill(TCommandList& list, const TButtons& buttons) const;
    void BuildToolBar(const TButtons& buttons);
    void AddButton(QAction* action);
    void SetCollapsed(bool collapsed);

    /// What collapsing changes of the toolbar.
    struct TLook {
        QString StyleSheet;
        int MinimumHeight;
        int MaximumHeight;
    };

    QList<QAction*> FActions;
    QHash<QString, QPointer<QMenu>> FDropDownMenus;
    std::optional<TLook> FLookWithButtons;
    bool FToolBarTakenOver = false;
};
