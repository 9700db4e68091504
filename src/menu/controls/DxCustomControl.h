#pragma once

#include "toolkit/components/WinControl.h"
#include "toolkit/ui/MessageDlg.h"

/// The base of self-drawn buttons. It keeps the draw state that follows mouse and focus, and turns the events
/// that change it into hooks, which a subclass overrides instead of the events.
class TdxCustomControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Version READ GetVersion WRITE SetVersion STORED false)

public:
    enum TdxDrawFlag {
        dsDefault = 1,
        /// The pointer is over the control.
        dsHotLight = 2,
        dsFocused = 4,
        /// The left button went down on the control and is still held.
        dsSelected = 8,
    };
    Q_DECLARE_FLAGS(TdxDrawState, TdxDrawFlag)

    explicit TdxCustomControl(QWidget* parent = nullptr);

    STORED_PROPERTY(QString, Caption, {}, CaptionChanged())
    /// Unless it is mrNone, a click ends the dialog on which the control lies.
    STORED_PROPERTY(TModalResult, ModalResult, mrNone)

    /// Only there so that a stream may name it.
    virtual QString GetVersion() const { return {}; }
    void SetVersion(const QString&) {}

    TdxDrawState DrawState() const { return FDrawState; }
    /// Whether the window's focus is on a control of this family, this one included.
    bool IsSibling() const;

    /// In between, the hooks do not repaint.
    void LockUpdate() { FLocked = true; }
    void UnlockUpdate();

    void Click() override;

protected:
    virtual void HookEnabledChanged() { Invalidate(); }
    virtual void HookFocusedChanged();
    virtual void HookMouseDown();
    virtual void HookMouseEnter();
    virtual void HookMouseLeave();
    virtual void HookMouseMove(Qt::KeyboardModifiers) {}
    virtual void HookMouseUp();
    virtual void HookParentColorChanged() { Invalidate(); }
    virtual void HookResized() {}
    virtual void HookTextChanged() { Invalidate(); }

    void SetDrawFlag(TdxDrawFlag flag, bool on);
    /// Off leaves the key of the caption's "&" to the rest of the window.
    void SetAcceleratorEnabled(bool enabled);
    bool IsMouseInside() const { return FMouseInside; }

    void EnabledChanged() override;
    void ParentColorChanged() override;
    void Resized() override { HookResized(); }

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { HookFocusedChanged(); }
    void focusOutEvent(QFocusEvent*) override { HookFocusedChanged(); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent*) override { SetMouseInside(isEnabled()); }
    void leaveEvent(QEvent*) override { SetMouseInside(false); }

private:
    void Invalidate();
    void CaptionChanged();
    QKeySequence Accelerator() const;
    void GrabAccelerator();
    void SetMouseInside(bool inside);

    TdxDrawState FDrawState = dsDefault;
    int FAcceleratorId = 0;
    bool FAcceleratorEnabled = true;
    bool FMouseInside = false;
    bool FLocked = false;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TdxCustomControl::TdxDrawState)

using enum TdxCustomControl::TdxDrawFlag;
