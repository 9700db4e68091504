#include "menu/objects/JixButton.h"

#include "foundation/graphics/Drawing.h"

#include <QMouseEvent>

TJixButton::TJixButton(QWidget* parent) : TQivButton(parent), TJixObject(*this, jkButton) {
    SetFont(DefaultObjectFont());
    for (const auto setFont :
         {&TQivButton::SetFontDown, &TQivButton::SetFontFocus, &TQivButton::SetFontDisabled,
          &TQivButton::SetFontMouseMove, &TQivButton::SetFont2, &TQivButton::SetFont2Down, &TQivButton::SetFont2Focus,
          &TQivButton::SetFont2Disabled, &TQivButton::SetFont2MouseMove})
        (this->*setFont)(Font());
}

void TJixButton::Paint(QPainter& painter) {
    TQivButton::Paint(painter);
    const bool hasNoFace = Style() == btsImage && ImageUp().IsEmpty() && BorderStyle() == bdsNone;
    if (IsDesigning() && (BorderHover() || hasNoFace))
        DrawDashedFrame(painter, size());
}

void TJixButton::DesigningChanged() {
    SetAcceleratorEnabled(!IsDesigning());
    // The hooks that would clear these are off while designing.
    if (IsDesigning()) {
        for (const TdxDrawFlag flag : {dsHotLight, dsFocused, dsSelected})
            SetDrawFlag(flag, false);
    }
}

void TJixButton::HookFocusedChanged() {
    if (!IsDesigning())
        TQivButton::HookFocusedChanged();
}

void TJixButton::HookMouseEnter() {
    if (!IsDesigning())
        TQivButton::HookMouseEnter();
}

void TJixButton::HookMouseLeave() {
    if (!IsDesigning())
        TQivButton::HookMouseLeave();
}

void TJixButton::HookMouseDown() {
    if (!IsDesigning())
        TQivButton::HookMouseDown();
}

void TJixButton::HookMouseUp() {
    if (!IsDesigning())
        TQivButton::HookMouseUp();
}

void TJixButton::mousePressEvent(QMouseEvent* event) {
    if (IsDesigning())
        emit OnDesignMouseDown(event->button(), event->modifiers(), event->position().toPoint());
    else
        TQivButton::mousePressEvent(event);
}

void TJixButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (IsDesigning())
        emit OnDesignMouseDown(event->button(), event->modifiers(), event->position().toPoint());
    else
        TQivButton::mouseDoubleClickEvent(event);
}
