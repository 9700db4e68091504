#include "menu/controls/QivPageControl.h"

#include "foundation/text/Split.h"
#include "foundation/widgets/Controls.h"
#include "menu/controls/QivTabSheetProp.h"

#include <QKeyEvent>

#include <algorithm>

// The pages and the choice among them; QivPageControlPaint.cpp has the geometry and the look.

namespace {

constexpr QSize InitialSize(289, 193);
constexpr auto InitialColor = TColor(0xE1EAEB);
const QString NeutralLanguage = QStringLiteral("0400");

} // namespace

TQivPageControl::TQivPageControl(QWidget* parent) : TWinControl(parent) {
    resize(InitialSize);
    SetColor(InitialColor);
    SetParentColor(true);
}

TQivTabSheet* TQivPageControl::PageAdd(const QString& caption) {
    TQivTabSheet* sheet = CreateSheet();
    sheet->SetTitle(caption);
    sheet->SetIndex(-1);
    return sheet;
}

void TQivPageControl::PagesReplace(const TQivTabSheetPropList& newPages) {
    FActiveSheet = nullptr;
    bool deleted = false;
    for (TQivTabSheet* sheet : std::exchange(FPages, {})) {
        if (newPages.IndexOfTabSheet(sheet) < 0) {
            delete sheet;
            deleted = true;
        }
    }

    for (const auto& page : newPages) {
        TQivTabSheet* sheet = page->TabSheet ? page->TabSheet : CreateSheet();
        sheet->SetTitle(page->Title);
        sheet->SetLanguageCodes(page->LanguageCodes);
        sheet->SetPicture(page->Picture);
        sheet->SetIndex(-1);
    }

    PagesChanged();
    SetTabHeightOptimal();
    DoTabListChanged();
    if (deleted)
        emit OnPageDeleted();
}

void TQivPageControl::SetActiveTab(int index) {
    if (FPages.isEmpty())
        return;
    FActiveSheet = FPages[std::clamp(index, 0, PagesCount() - 1)];
    // The page in front is stored last, and the one that is read last ends active.
    FActiveSheet->BringToFront();
    PagesChanged();
    emit OnTabChanged();
}

bool TQivPageControl::IsTabSelectable(int index) const {
    return HasPage(index) && FPages[index]->TabEnabled() && FPages[index]->Visible();
}

bool TQivPageControl::SetActiveTabSelectable(int candidate, bool onlyIfNoTabSelected) {
    if (IsTabSelectable(ActiveTab()) && (onlyIfNoTabSelected || candidate == ActiveTab()))
        return false;
    const int start = std::min(candidate < 0 ? ActiveTab() + 1 : candidate, PagesCount());
    const auto activateFirst = [this](int index, int step) {
        while (HasPage(index) && !IsTabSelectable(index))
            index += step;
        if (!HasPage(index))
            return false;
        SetActiveTab(index);
        return true;
    };
    return activateFirst(start, 1) || activateFirst(start - 1, -1);
}

void TQivPageControl::ActiveTabByLngID(const QString& languageID) {
    for (const QString& code : {languageID, NeutralLanguage}) {
        for (int index = 0; index < PagesCount(); ++index) {
            if (SplitByChar(FPages[index]->LanguageCodes(), u',').contains(code, Qt::CaseInsensitive))
                return SetActiveTab(index);
        }
    }
}

void TQivPageControl::ActivatePageMouseEnterLeave() {
    for (const TQivTabSheet* sheet : std::as_const(FPages)) {
        connect(sheet, &TControl::OnMouseEnter, this, &TControl::OnMouseEnter, Qt::UniqueConnection);
        connect(sheet, &TControl::OnMouseLeave, this, &TQivPageControl::PageLeft, Qt::UniqueConnection);
    }
}

void TQivPageControl::SetAcceleratorsEnabled(bool enabled) {
    FAcceleratorsEnabled = enabled;
    PagesChanged();
}

void TQivPageControl::Loaded() {
    TWinControl::Loaded();
    RenumberPages();
    FrameChanged();
}

bool TQivPageControl::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut)
        return ChooseByAccelerator(static_cast<QShortcutEvent*>(event)->key());
    return TWinControl::event(event);
}

void TQivPageControl::mousePressEvent(QMouseEvent* event) {
    const QList<QRect> tabs = TabRects();
    for (int index = 0; index < tabs.size(); ++index)
        if (tabs[index].contains(event->position().toPoint()))
            ChooseTab(index);
    TWinControl::mousePressEvent(event);
}

// A letter that no control on the page wants works as an accelerator without Alt.
void TQivPageControl::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers().testFlag(Qt::ControlModifier) || !ChooseByAccelerator(Qt::ALT | Qt::Key(event->key())))
        TWinControl::keyPressEvent(event);
}

void TQivPageControl::RegisterPage(TQivTabSheet& sheet) {
    if (!FPages.contains(&sheet)) {
        if (sheet.FIndex < 0)
            sheet.FIndex = FPages.isEmpty() ? 0 : FPages.last()->FIndex + 1;
        const auto place = std::ranges::upper_bound(FPages, sheet.FIndex, {}, &TQivTabSheet::FIndex);
        const int index = int(place - FPages.begin());
        FPages.insert(index, &sheet);
        // A stream delivers the pages in any order, so their stored numbers count until all are there.
        if (!IsLoading())
            RenumberPages();
        connect(&sheet, &TControl::OnMouseDown, this, &TQivPageControl::PagePressed, Qt::UniqueConnection);
        SetActiveTab(index);
        DoTabListChanged();
    } else if (!IsLoading()) {
        RenumberPages();
    }
}

void TQivPageControl::UnregisterPage(TQivTabSheet& sheet) {
    const qsizetype index = FPages.indexOf(&sheet);
    if (index < 0)
        return;
    FPages.removeAt(index);
    RenumberPages();
    if (FActiveSheet == &sheet)
        FActiveSheet = FPages.value(std::min(index, FPages.size() - 1));
    PagesChanged();
}

TQivTabSheet* TQivPageControl::CreateSheet() {
    auto* sheet = new TQivTabSheet;
    sheet->SetOwner(Owner());
    sheet->SetParent(this);
    return sheet;
}

void TQivPageControl::RenumberPages() {
    for (int index = 0; index < PagesCount(); ++index)
        FPages[index]->FIndex = index;
}

void TQivPageControl::PagesChanged() {
    for (const int id : std::exchange(FShortcutIDs, {}))
        releaseShortcut(id);
    QList<QKeySequence> accelerators{QKeySequence()};
    for (int index = 0; index < PagesCount(); ++index) {
        TQivTabSheet* sheet = FPages[index];
        sheet->SetEnabled(sheet == FActiveSheet);
        sheet->setVisible(sheet == FActiveSheet && sheet->Visible());

        const QKeySequence accelerator = AcceleratorOf(index);
        if (!accelerators.contains(accelerator)) {
            accelerators.append(accelerator);
            FShortcutIDs.append(grabShortcut(accelerator));
        }
    }
    FrameChanged();
}

void TQivPageControl::FrameChanged() {
    Realign();
    update();
}

void TQivPageControl::ChooseTab(int index) {
    if (!IsTabSelectable(index) || index == ActiveTab())
        return;
    // Taking the focus first keeps it from wandering off when its page goes.
    setFocus();
    SetActiveTab(index);
}

QKeySequence TQivPageControl::AcceleratorOf(int index) const {
    const bool works = FAcceleratorsEnabled && IsTabSelectable(index);
    return works ? QKeySequence::mnemonic(FPages[index]->Title()) : QKeySequence();
}

bool TQivPageControl::ChooseByAccelerator(const QKeySequence& key) {
    for (int index = 0; index < PagesCount(); ++index) {
        if (AcceleratorOf(index) == key) {
            ChooseTab(index);
            return true;
        }
    }
    return false;
}

void TQivPageControl::PagePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position) {
    emit OnMouseDown(button, modifiers, position + AlignArea().topLeft());
}

void TQivPageControl::PageLeft() {
    if (!IsMouseOverControl(*this))
        emit OnMouseLeave();
}
