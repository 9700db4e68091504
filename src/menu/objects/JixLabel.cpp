#include "menu/objects/JixLabel.h"

// The parent comes last, because the base would take its font.
TJixLabel::TJixLabel(QWidget* parent) : TJixObject(*this, jkLabel) {
    SetParentFontFix(false);
    SetShowAccelChar(false);
    SetHover(false);
    SetCursor(crDefault);
    SetTransparent(false);

    TFont black;
    black.Color = clBlack;
    SetFontNormal(black);
    black.Style = FontHover().Style;
    SetFontHover(black);
    SetParent(parent);
}

void TJixLabel::DesigningChanged() {
    // The leave that would show the normal font is ignored while designing.
    if (IsDesigning())
        TQivLabel::DoMouseLeave();
}

void TJixLabel::DoMouseEnter() {
    if (!IsDesigning())
        TQivLabel::DoMouseEnter();
}

void TJixLabel::DoMouseLeave() {
    if (!IsDesigning())
        TQivLabel::DoMouseLeave();
}
