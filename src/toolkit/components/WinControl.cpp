#include "toolkit/components/WinControl.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

TWinControl::TWinControl(QWidget* parent) : TControl(parent) {
    MoveToEndOfTabOrder();
}

QList<TControl*> TWinControl::Controls() const {
    return ControlsOn(*FClient);
}

void TWinControl::Realign() {
    if (FInner)
        FInner->setGeometry(contentsRect());
    PlaceChildren(*FClient, AlignArea());
}

void TWinControl::ParentChanged() {
    MoveToEndOfTabOrder();
    TControl::ParentChanged();
}

void TWinControl::NoteSize() {
    if (FNotedSize != size())
        Realign();
    TControl::NoteSize();
}

void TWinControl::PassOnColor() {
    StyleInner();
    for (TControl* control : Controls())
        control->ParentColorChanged();
}

void TWinControl::PassOnFont() {
    StyleInner();
    for (TControl* control : Controls())
        control->ParentFontChanged();
}

QList<TWinControl*> TWinControl::TabList() const {
    return TabListOn(*FClient);
}

QList<TWinControl*> TWinControl::TabListOn(const QWidget& parent) {
    auto controls = parent.findChildren<TWinControl*>(Qt::FindDirectChildrenOnly);
    std::ranges::sort(controls, {}, &TWinControl::FTabKey);
    return controls;
}

int TWinControl::TabOrder() const {
    if (!parentWidget())
        return -1;
    const auto siblings = parentWidget()->findChildren<TWinControl*>(Qt::FindDirectChildrenOnly);
    return static_cast<int>(
        std::ranges::count_if(siblings, [this](const TWinControl* sibling) { return sibling->FTabKey < FTabKey; }));
}

void TWinControl::SetTabOrder(int order) {
    // The siblings that come earlier in the tab order may come later in the stream.
    if (IsLoading()) {
        FLoadedTabOrder = order;
        return;
    }
    if (!parentWidget())
        return;
    QList<TWinControl*> siblings = TabListOn(*parentWidget());
    siblings.move(siblings.indexOf(this), std::clamp<qsizetype>(order, 0, siblings.size() - 1));
    for (TWinControl* sibling : siblings)
        sibling->MoveToEndOfTabOrder();
}

void TWinControl::MoveToEndOfTabOrder() {
    static qint64 lastKey = 0;
    FTabKey = ++lastKey;
}

void TWinControl::ApplyTabStop() {
    setFocusPolicy(Qt::FocusPolicy(FTabStop ? focusPolicy() | Qt::TabFocus : focusPolicy() & ~Qt::TabFocus));
}

/// Qt has one focus chain per window. It is brought into our order only when it is about to be used.
void TWinControl::ChainFocus(QWidget*& previous) {
    if (focusPolicy() & Qt::TabFocus) {
        if (previous)
            setTabOrder(previous, this);
        previous = this;
    }
    for (TWinControl* control : TabList())
        control->ChainFocus(previous);
}

bool TWinControl::focusNextPrevChild(bool next) {
    if (QWidget* previous = nullptr; !Parent())
        ChainFocus(previous);
    return TControl::focusNextPrevChild(next);
}

bool TWinControl::event(QEvent* event) {
    if (QWidget* previous = nullptr; event->type() == QEvent::Show && !Parent())
        ChainFocus(previous);
    if (event->type() == QEvent::ContentsRectChange)
        Realign();
    return TControl::event(event);
}

void TWinControl::Wrap(QWidget* inner) {
    FInner = inner;
    inner->setParent(this);
    inner->setGeometry(contentsRect());
    inner->show();
    setFocusProxy(inner);
    setFocusPolicy(Qt::ClickFocus);
    ApplyTabStop();
    StyleInner();

    inner->setAttribute(Qt::WA_NoMousePropagation);
    const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(inner);
    WatchMouse(scrollArea ? scrollArea->viewport() : inner);
}

void TWinControl::StyleInner() {
    if (!FInner)
        return;
    QPalette colors = FInner->palette();
    colors.setColor(QPalette::Base, ToQColor(Color()));
    colors.setColor(QPalette::Text, ToQColor(Font().Color));
    FInner->setPalette(colors);
    FInner->setFont(Font().ToQFont());
}

void TWinControl::WatchMouse(QWidget* widget) {
    FWatched.append(widget);
    widget->setMouseTracking(true);
    // An event that the widget passes up to this control would raise the signals a second time.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(this);
}

bool TWinControl::eventFilter(QObject* watched, QEvent* event) {
    if (!FWatched.contains(watched))
        return TControl::eventFilter(watched, event);
    if (event->type() == QEvent::ContextMenu && (PopupMenu() || !InnerTakesMouse())) {
        contextMenuEvent(static_cast<QContextMenuEvent*>(event));
        return true;
    }
    const QPointer alive(this);
    return RaiseMouseSignals(*event) && (!alive || !InnerTakesMouse());
}

/// False for an event that is none of the mouse.
bool TWinControl::RaiseMouseSignals(QEvent& event) {
    if (!event.isSinglePointEvent() || !isEnabled())
        return false;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        mousePressEvent(static_cast<QMouseEvent*>(&event));
        return true;
    case QEvent::MouseButtonDblClick:
        mouseDoubleClickEvent(static_cast<QMouseEvent*>(&event));
        return true;
    case QEvent::MouseMove:
        mouseMoveEvent(static_cast<QMouseEvent*>(&event));
        return true;
    case QEvent::MouseButtonRelease:
        mouseReleaseEvent(static_cast<QMouseEvent*>(&event));
        return true;
    default:
        return false;
    }
}
