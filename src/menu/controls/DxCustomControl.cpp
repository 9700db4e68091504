#include "menu/controls/DxCustomControl.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPointer>

TdxCustomControl::TdxCustomControl(QWidget* parent) : TWinControl(parent) {}

bool TdxCustomControl::IsSibling() const {
    return qobject_cast<TdxCustomControl*>(window()->focusWidget());
}

void TdxCustomControl::UnlockUpdate() {
    FLocked = false;
    update();
}

void TdxCustomControl::Invalidate() {
    if (!FLocked)
        update();
}

void TdxCustomControl::SetDrawFlag(TdxDrawFlag flag, bool on) {
    FDrawState.setFlag(flag, on);
    Invalidate();
}

void TdxCustomControl::Click() {
    const TModalResult result = FModalResult;
    const QPointer dialog = qobject_cast<QDialog*>(window());
    TWinControl::Click();
    if (dialog && result != mrNone)
        dialog->done(result);
}

void TdxCustomControl::HookFocusedChanged() {
    SetDrawFlag(dsFocused, hasFocus());
    if (!hasFocus())
        SetDrawFlag(dsSelected, false);
}

void TdxCustomControl::HookMouseDown() {
    // Taken here and not by a focus policy, so that a subclass can do without it.
    setFocus(Qt::MouseFocusReason);
    SetDrawFlag(dsSelected, true);
}

void TdxCustomControl::HookMouseUp() {
    SetDrawFlag(dsSelected, false);
}

void TdxCustomControl::HookMouseEnter() {
    SetDrawFlag(dsHotLight, true);
    emit OnMouseEnter();
}

void TdxCustomControl::HookMouseLeave() {
    SetDrawFlag(dsHotLight, false);
    emit OnMouseLeave();
}

void TdxCustomControl::EnabledChanged() {
    HookEnabledChanged();
}

void TdxCustomControl::ParentColorChanged() {
    HookParentColorChanged();
    TWinControl::ParentColorChanged();
}

void TdxCustomControl::CaptionChanged() {
    GrabAccelerator();
    HookTextChanged();
}

void TdxCustomControl::SetAcceleratorEnabled(bool enabled) {
    FAcceleratorEnabled = enabled;
    GrabAccelerator();
}

QKeySequence TdxCustomControl::Accelerator() const {
    return FAcceleratorEnabled ? QKeySequence::mnemonic(FCaption) : QKeySequence();
}

void TdxCustomControl::GrabAccelerator() {
    releaseShortcut(FAcceleratorId);
    FAcceleratorId = grabShortcut(Accelerator());
}

void TdxCustomControl::SetMouseInside(bool inside) {
    if (std::exchange(FMouseInside, inside) == inside)
        return;
    if (inside)
        HookMouseEnter();
    else
        HookMouseLeave();
}

bool TdxCustomControl::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return TWinControl::event(event);
    Click();
    return true;
}

void TdxCustomControl::keyPressEvent(QKeyEvent* event) {
    // With the focus, the accelerator needs no Alt.
    const QKeySequence accelerator = Accelerator();
    const bool isPlainKey = !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (hasFocus() && isPlainKey && !accelerator.isEmpty() && accelerator[0].key() == event->key())
        Click();
    else
        TWinControl::keyPressEvent(event);
}

void TdxCustomControl::mousePressEvent(QMouseEvent* event) {
    SetMouseInside(true);
    if (event->button() == Qt::LeftButton)
        HookMouseDown();
    TWinControl::mousePressEvent(event);
}

void TdxCustomControl::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is no press of the button, so that the action runs once.
    SetMouseInside(true);
    TWinControl::mouseDoubleClickEvent(event);
}

void TdxCustomControl::mouseMoveEvent(QMouseEvent* event) {
    // While a button is held, Qt does not tell that the pointer has left or come back.
    SetMouseInside(rect().contains(event->position().toPoint()));
    HookMouseMove(event->modifiers());
    TWinControl::mouseMoveEvent(event);
}

void TdxCustomControl::mouseReleaseEvent(QMouseEvent* event) {
    HookMouseUp();
    TWinControl::mouseReleaseEvent(event);
}
