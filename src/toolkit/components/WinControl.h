#pragma once

#include "toolkit/components/Control.h"

/// A windowed control: it has a place in its parent's tab order, and may hold other controls or wrap a Qt widget.
/// One that takes the focus on a click sets the focus policy Qt::ClickFocus; TabStop adds the tab key to that.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)

public:
    explicit TWinControl(QWidget* parent = nullptr);

    STORED_PROPERTY(bool, TabStop, false, ApplyTabStop())

    /// The place among the windowed siblings, without gaps; -1 without a parent. The writer clamps.
    int TabOrder() const;
    void SetTabOrder(int order);

    /// The child controls from back to front, and the windowed ones among them in tab order.
    QList<TControl*> Controls() const;
    QList<TWinControl*> TabList() const;

    /// Whether the designer may put objects into it.
    virtual bool AcceptsControls() const { return false; }

    /// The widget on which the child controls lie.
    QWidget* ClientWidget() const { return FClient; }

    /// Places the aligned and anchored children anew.
    void Realign();

    /// Visible and enabled, with all its parents.
    bool CanFocus() const { return isVisibleTo(window()) && isEnabled(); }

protected:
    /// Makes `inner` (a tree view, a combo box) fill the contents rectangle; setContentsMargins leaves room for a
    /// border. It gets the control's focus, font and colours, and its mouse events raise the control's signals.
    void Wrap(QWidget* inner);
    /// Lets the mouse events of a further inner widget raise the control's signals.
    void WatchMouse(QWidget* widget);
    /// False keeps the mouse from the watched widgets, as a designer needs it; the signals are still raised.
    virtual bool InnerTakesMouse() const { return true; }

    /// Has the child controls lie on a descendant, such as the content of a scroll area.
    void SetClientWidget(QWidget* client) { FClient = client; }
    /// The part of the client widget that aligned children share.
    virtual QRect AlignArea() const { return FClient->contentsRect(); }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class TControlBuilder;

    void ParentChanged() override;
    void NoteSize() override;
    void PassOnColor() override;
    void PassOnFont() override;
    void StyleInner();
    bool RaiseMouseSignals(QEvent& event);
    void ApplyTabStop();
    void MoveToEndOfTabOrder();
    void ChainFocus(QWidget*& previous);
    static QList<TWinControl*> TabListOn(const QWidget& parent);

    QWidget* FClient = this;
    QWidget* FInner = nullptr;
    QList<const QObject*> FWatched;
    /// Siblings are ordered by this number, so that adding one does not have to look at the others.
    qint64 FTabKey = 0;
    std::optional<int> FLoadedTabOrder;
};

/// The controls that lie directly on any widget, from back to front.
inline QList<TControl*> ControlsOn(const QWidget& parent) {
    return parent.findChildren<TControl*>(Qt::FindDirectChildrenOnly);
}
