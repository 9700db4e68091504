#include "menu/controls/QivTabSheet.h"

#include "foundation/text/Replace.h"
#include "menu/controls/QivPageControl.h"
#include "toolkit/text/Text.h"

#include <QPainter>

TQivTabSheet::TQivTabSheet(QWidget* parent) : TWinControl(parent) {
    SetAlign(alClient);
}

TQivTabSheet::~TQivTabSheet() {
    if (TQivPageControl* control = PageControl())
        control->UnregisterPage(*this);
}

QString TQivTabSheet::DisplayTitle() const {
    return ReplaceUnescapedChar(FTitle, u'|', CRLF);
}

void TQivTabSheet::SetIndex(int index) {
    FIndex = index;
    if (TQivPageControl* control = PageControl())
        control->RegisterPage(*this);
}

TQivPageControl* TQivTabSheet::PageControl() const {
    return qobject_cast<TQivPageControl*>(parentWidget());
}

bool TQivTabSheet::IsActivePage() const {
    return PageControl() && PageControl()->ActiveTabSheet() == this;
}

void TQivTabSheet::SetAsActivePage() {
    TQivPageControl* control = PageControl();
    if (!control)
        return;
    for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
        if (auto* sheet = qobject_cast<TQivTabSheet*>(outer)) {
            sheet->SetAsActivePage();
            break;
        }
    }
    if (!IsActivePage())
        control->SetActiveTab(FIndex);
}

void TQivTabSheet::SetVisible(bool visible) {
    FVisible = visible;
    TabChanged();
}

void TQivTabSheet::Loaded() {
    TWinControl::Loaded();
    SetIndex(FIndex);
}

void TQivTabSheet::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), ToQColor(Color()));
}

void TQivTabSheet::TabChanged() {
    if (TQivPageControl* control = PageControl())
        control->PagesChanged();
}
