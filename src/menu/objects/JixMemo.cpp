#include "menu/objects/JixMemo.h"

#include "menu/model/RichTextLoaders.h"
#include "toolkit/text/StringList.h"

namespace {

constexpr QSize DefaultSize(100, 40);

} // namespace

TJixMemo::TJixMemo(QWidget* parent) : TFramedControl(parent), TJixObject(*this, jkMemo), FView(new TRichView) {
    FView->setFrameShape(QFrame::NoFrame);
    Document().setUndoRedoEnabled(false);
    Wrap(FView);

    SetBounds(0, 0, DefaultSize.width(), DefaultSize.height());
    SetBorderStyle(bsSingle);
    SetColor(clWindow);
    SetFont(DefaultObjectFont());
    SetTabStop(true);
    connect(FView, &TRichView::OnJump, this, &TJixMemo::OnJump);
}

void TJixMemo::SetTextRVF(const QString& rvf) {
    FTextRVF = rvf;
    SetupClear();
    FTextIsUnreadable = !LoadRVFFromString(Document(), rvf);
    FView->ScrollToTop();
    MakePlainUnlessLoading();
}

void TJixMemo::SetTextPlain(const QString& text) {
    SetupClear();
    Document().AppendPlainText(text);
    StoreNewText();
}

void TJixMemo::SetTextPlain(const QStringList& lines) {
    SetTextPlain(LinesToText(lines));
}

void TJixMemo::LoadFile(const QString& fileName) {
    const std::optional<TRichContent> content = ReadRichTextFile(fileName, TRichDocument::DefaultStyle());
    if (!content)
        throw EInOutError("Die Datei ist nicht lesbar oder hat ein unbekanntes Format.");
    SetupClear();
    Document().Append(*content);
    StoreNewText();
}

void TJixMemo::StoreNewText() {
    FView->ScrollToTop();
    MakePlain();
    FTextRVF = SaveRVFToString(Document());
    FTextIsUnreadable = false;
}

void TJixMemo::SetupClear() {
    Document().clear();
    Document().SetBaseStyle(TRichDocument::DefaultStyle());
    FView->ScrollToTop();
}

bool TJixMemo::MakePlain() {
    if (!FTextIsPlain)
        return false;
    MakeMemoPlain(Document(), Look());
    LookApplied();
    return true;
}

void TJixMemo::MakePlainUnlessLoading() {
    if (!IsLoading())
        MakePlain();
}

void TJixMemo::UpdatePlainStyle(bool always) {
    if (MakePlain() || !always)
        return;
    ResetRVStyle(Document(), Look());
    LookApplied();
}

void TJixMemo::LookApplied() {
    FView->ScrollToTop();
    if (IsDesigning() && !FTextIsUnreadable)
        FTextRVF = SaveRVFToString(Document());
}

void TJixMemo::ApplyScrollBars() {
    FView->setHorizontalScrollBarPolicy(FHScrollVisible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    FView->setVerticalScrollBarPolicy(FVScrollVisible ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TJixMemo::DesigningChanged() {
    SetOutlined(IsDesigning());
    FView->setFocusPolicy(IsDesigning() ? Qt::NoFocus : Qt::StrongFocus);
}

/// The view has just been given the font's colour, which must not reach a text that keeps its own formats.
void TJixMemo::ColorChanged() {
    FView->SetColor(Color());
    update();
}

bool TJixMemo::event(QEvent* event) {
    if (event->type() == QEvent::CursorChange)
        FView->SetTextCursorShape(cursor());
    return TFramedControl::event(event);
}
