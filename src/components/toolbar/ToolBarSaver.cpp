#include "components/toolbar/ToolBarSaver.h"

#include "components/toolbar/ToolBarSaverDlg.h"
#include "foundation/settings/WndStateSaver.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Text.h"

#include <QToolButton>

#include <algorithm>
#include <utility>

namespace {

const QString SeparatorName = "Separator";
const QString CountKey = "Count";
constexpr int CollapsedHeight = 2;
/// Keeps a damaged count from holding up the start.
constexpr int MaxButtons = 1000;

QToolButton* ButtonOf(const QToolBar& toolBar, QAction* action) {
    return qobject_cast<QToolButton*>(toolBar.widgetForAction(action));
}

QMenu* DropDownMenuOf(const QToolBar& toolBar, QAction* action) {
    const QToolButton* button = ButtonOf(toolBar, action);
    return button ? button->menu() : nullptr;
}

bool IsCommand(const QAction& action) {
    return !action.isSeparator() && !action.objectName().isEmpty();
}

QAction* TakeByName(QList<QAction*>& actions, const QString& name) {
    const auto found = std::ranges::find(actions, name, &QAction::objectName);
    return found == actions.end() ? nullptr : actions.takeAt(found - actions.begin());
}

} // namespace

TToolBarSaver::TToolBarSaver(const QString& name, QToolBar* toolBar, QObject* owner)
    : QObject(owner), ToolBar(toolBar) {
    setObjectName(name);
}

void TToolBarSaver::AddAction(QAction* action, QMenu* dropDownMenu) {
    if (action)
        FActions += action;
    AddDropDownMenu(action, dropDownMenu);
}

void TToolBarSaver::AddActions(const QList<QAction*>& actions, bool requiresIcon) {
    for (QAction* action : actions)
        if (!requiresIcon || !action->icon().isNull())
            AddAction(action);
}

void TToolBarSaver::AddActions(const QToolBar& toolBar) {
    for (QAction* action : toolBar.actions())
        if (IsCommand(*action))
            AddAction(action, DropDownMenuOf(toolBar, action));
}

void TToolBarSaver::AddDropDownMenu(QAction* action, QMenu* dropDownMenu) {
    if (action && dropDownMenu)
        FDropDownMenus.insert(action->objectName(), dropDownMenu);
}

void TToolBarSaver::DeleteAction(QAction* action) {
    FActions.removeOne(action);
}

void TToolBarSaver::Execute() {
    RequireSetUp();
    const std::optional<TButtons> stored = LoadLayout();
    const TButtons buttons = stored ? *stored : TakeOverToolBar();

    TToolBarSaverDlg dialog(ToolBar->window());
    dialog.WndStateSaver->LoadWndState(IniName, IniFormat);
    Fill(*dialog.lvSel, buttons);
    Fill(*dialog.lvAll, TButtons{nullptr} + AvailableBeside(buttons));
    if (dialog.exec() != QDialog::Accepted)
        return;

    const TButtons chosen = dialog.lvSel->Actions();
    BuildToolBar(chosen);
    SaveLayout(dialog.RestToolBar ? std::nullopt : std::optional(chosen));
}

void TToolBarSaver::UpdateToolBar() {
    RequireSetUp();
    if (const std::optional<TButtons> stored = LoadLayout())
        BuildToolBar(*stored);
}

void TToolBarSaver::RequireSetUp() const {
    if (IniName.isEmpty())
        throw EInvalidOperation(objectName() + ".IniName darf nicht leer sein! Setzen z.B. in Form.OnCreate.");
    if (!ToolBar)
        throw EInvalidOperation(objectName() + ".ToolBar darf nicht leer sein!");
}

QString TToolBarSaver::LayoutSection() const {
    return parent()->objectName() + u'.' + objectName();
}

std::optional<TToolBarSaver::TButtons> TToolBarSaver::LoadLayout() const {
    const TQivIni ini(IniName, IniFormat);
    const int count = ini.ReadInteger(LayoutSection(), CountKey, -1);
    if (count == -1)
        return std::nullopt;

    TButtons available = FActions;
    TButtons buttons;
    for (int index = 0; index < std::min(count, MaxButtons); ++index) {
        const QString name = ini.ReadString(LayoutSection(), QString::number(index));
        QAction* action = name.isEmpty() ? nullptr : TakeByName(available, name);
        if (action || name == SeparatorName)
            buttons += action;
    }
    return buttons;
}

void TToolBarSaver::SaveLayout(const std::optional<TButtons>& buttons) const {
    TQivIni ini(IniName, IniFormat);
    ini.EraseSection(LayoutSection());
    if (!buttons)
        return;
    ini.WriteInteger(LayoutSection(), CountKey, int(buttons->size()));
    for (int index = 0; const QAction* action : *buttons)
        ini.WriteString(LayoutSection(), QString::number(index++), action ? action->objectName() : SeparatorName);
}

TToolBarSaver::TButtons TToolBarSaver::TakeOverToolBar() {
    const bool registers = !std::exchange(FToolBarTakenOver, true);
    TButtons buttons;
    for (QAction* action : ToolBar->actions()) {
        if (action->isSeparator())
            buttons.append(nullptr);
        if (!IsCommand(*action))
            continue;
        buttons += action;
        AddDropDownMenu(action, DropDownMenuOf(*ToolBar, action));
        if (registers && !FActions.contains(action))
            AddAction(action);
    }
    return buttons;
}

TToolBarSaver::TButtons TToolBarSaver::AvailableBeside(const TButtons& buttons) const {
    TButtons available = FActions;
    for (const QAction* action : buttons)
        if (action)
            TakeByName(available, action->objectName());
    if (Sort)
        std::ranges::stable_sort(available, [](const QAction* a, const QAction* b) {
            return AnsiCompareText(a->iconText(), b->iconText()) < 0;
        });
    return available;
}

void TToolBarSaver::Fill(TCommandList& list, const TButtons& buttons) const {
    for (QAction* action : buttons)
        list.Insert(list.topLevelItemCount(), action, action ? action->icon() : SeparatorIcon);
}

void TToolBarSaver::BuildToolBar(const TButtons& buttons) {
    for (QAction* action : ToolBar->actions()) {
        ToolBar->removeAction(action);
        if (action->isSeparator() && action->parent() == ToolBar)
            delete action;
    }
    for (QAction* action : buttons) {
        if (action)
            AddButton(action);
        else
            ToolBar->addSeparator();
    }
    SetCollapsed(buttons.isEmpty());
}

void TToolBarSaver::AddButton(QAction* action) {
    ToolBar->addAction(action);
    QToolButton* button = ButtonOf(*ToolBar, action);
    if (!button)
        return;
    if (QMenu* menu = FDropDownMenus.value(action->objectName())) {
        button->setMenu(menu);
        button->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // The button takes the action's icon anew with every change of the action.
    const auto showDefaultIcon = [action, button, icon = DefaultIcon] {
        if (action->icon().isNull())
            button->setIcon(icon);
    };
    connect(action, &QAction::changed, button, showDefaultIcon);
    showDefaultIcon();
}

void TToolBarSaver::SetCollapsed(bool collapsed) {
    if (collapsed && !FLookWithButtons) {
        FLookWithButtons = TLook{ToolBar->styleSheet(), ToolBar->minimumHeight(), ToolBar->maximumHeight()};
        ToolBar->setStyleSheet("QToolBar { border: none; border-top: 1px solid palette(mid); }");
        ToolBar->setFixedHeight(CollapsedHeight);
    } else if (!collapsed && FLookWithButtons) {
        ToolBar->setStyleSheet(FLookWithButtons->StyleSheet);
        ToolBar->setMaximumHeight(FLookWithButtons->MaximumHeight);
        ToolBar->setMinimumHeight(FLookWithButtons->MinimumHeight);
        FLookWithButtons.reset();
    }
}
