#include "player/pages/ComboInput.h"

#include "foundation/settings/IniLists.h"
#include "menu/controls/JixTree.h"
#include "menu/objects/JixComboBox.h"
#include "player/pages/TreeSearch.h"
#include "player/util/ComboAutoComplete.h"
#include "player/web/JixWebBrowser.h"

#include <QApplication>

namespace {

constexpr int HistorySize = 8;

/// The behaviour of one input field, whose child it is.
class TComboInput : public QObject {
public:
    TComboInput(TJixComboBox& box, const TTreeSearch& search) : QObject(&box), FBox(box), FSearch(search) {
        connect(&box, &TJixComboBox::OnKeyDown, this, [this](int key) { FLastKey = key; });
        connect(&box, &TJixComboBox::OnKeyUp, this, &TComboInput::KeyReleased);
        connect(&box, &TJixComboBox::OnChange, this, [this] { ComboAutoComplete(FLastKey, FBox.Combo()); });
        connect(&box, &TControl::OnClick, this, &TComboInput::Navigate);
    }

private:
    void KeyReleased(int key) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        if (qobject_cast<TJixTree*>(FBox.CtrlJix()))
            SearchTree();
        else
            Navigate();
    }

    void SearchTree() {
        const QString text = FBox.Text();
        if (!text.isEmpty() && FBox.Style() != csSimple)
            AddToHistory(FBox.Combo(), text, HistorySize);
        if (text.isEmpty() || !FSearch.SearchNext(text))
            QApplication::beep();
    }

    void Navigate() {
        auto* browser = qobject_cast<TJixWebBrowser*>(FBox.CtrlJix());
        if (!browser || FBox.Text().isEmpty())
            return;
        browser->NavigateTo(FBox.Text());
        browser->FocusDocument();
    }

    TJixComboBox& FBox;
    const TTreeSearch& FSearch;
    int FLastKey = 0;
};

} // namespace

void BindComboBox(TJixComboBox& box, const TTreeSearch& search) {
    new TComboInput(box, search);
}
