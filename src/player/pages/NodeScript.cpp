#include "player/pages/NodeScript.h"

#include "foundation/tables/IntegerList.h"
#include "foundation/tables/StringTable.h"
#include "menu/controls/QivTabSheet.h"
#include "menu/objects/JixPageControl.h"
#include "player/OpenMenu.h"
#include "toolkit/text/Numbers.h"

#include <QSet>

namespace {

enum TScriptColumn { scCommand, scObject, scPages, scOption };

TJixCommand CommandOf(const TStringTable& script, int row) {
    return StrToCommand(script.GetCell(scCommand, row), coNone);
}

/// A list without a number stands for all pages.
QList<TQivTabSheet*> PagesOf(const TJixPageControl& control, const QString& list) {
    TIntegerList numbers;
    numbers.FromString(list, -1, true);
    if (numbers.Count() == 0)
        return control.GetPages();
    QList<TQivTabSheet*> pages;
    for (const int number : numbers) {
        if (number >= 1 && control.HasPage(number - 1))
            pages.append(control.GetPage(number - 1));
    }
    return pages;
}

// Both say whether they have changed anything.

bool SetPagesVisible(const QList<TQivTabSheet*>& pages, bool visible) {
    bool changed = false;
    for (TQivTabSheet* page : pages) {
        changed |= page->Visible() != visible;
        page->SetVisible(visible);
    }
    return changed;
}

bool SetPagesTabEnabled(const QList<TQivTabSheet*>& pages, bool enabled) {
    bool changed = false;
    for (TQivTabSheet* page : pages) {
        changed |= page->TabEnabled() != enabled;
        page->SetTabEnabled(enabled);
    }
    return changed;
}

/// Returns the controls in which something has changed.
QSet<TJixPageControl*> ChangeTabs(const TOpenMenu& menu, const TStringTable& script) {
    QSet<TJixPageControl*> changed;
    for (int row = 0; row < script.Count(); ++row) {
        const TJixCommand command = CommandOf(script, row);
        auto* control = menu.FindObject<TJixPageControl>(script.GetCell(scObject, row));
        if (!control || !IsCommandIn(command, coPagesShowTab, coPagesDisableTab))
            continue;
        const QList<TQivTabSheet*> pages = PagesOf(*control, script.GetCell(scPages, row, "-1"));
        const bool concernsVisible = command == coPagesShowTab || command == coPagesHideTab;
        if (concernsVisible ? SetPagesVisible(pages, command == coPagesShowTab)
                            : SetPagesTabEnabled(pages, command == coPagesEnableTab))
            changed.insert(control);
    }
    return changed;
}

/// The last row for a control decides. Returns the controls that have one.
QSet<TJixPageControl*> ActivateTabs(const TOpenMenu& menu, const TStringTable& script) {
    QSet<TJixPageControl*> handled;
    for (int row = script.Count() - 1; row >= 0; --row) {
        auto* control = menu.FindObject<TJixPageControl>(script.GetCell(scObject, row));
        if (!control || CommandOf(script, row) != coPagesActivateTab || handled.contains(control))
            continue;
        handled.insert(control);
        const bool always = StrToIntDef(script.GetCell(scOption, row, "1"), 1) == 1;
        if (const int number = StrToIntDef(script.GetCell(scPages, row), -1); number >= 1)
            control->SetActiveTabSelectable(number - 1, !always);
    }
    return handled;
}

} // namespace

void RunNodeScript(const TOpenMenu& menu, const TStringTable& script) {
    QSet<TJixPageControl*> changed = ChangeTabs(menu, script);
    for (TJixPageControl* control : changed.subtract(ActivateTabs(menu, script)))
        control->SetActiveTabSelectable(control->ActiveTab(), true);
}
