#include "designer/surface/StretchHandle.h"

#include "menu/controls/QivPageControl.h"
#include "toolkit/ui/CursorClip.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

// Mouse and keyboard. A point is in the handles' own coordinates unless it comes from PointOn.

namespace {

QPoint ArrowDirection(int key) {
    return {(key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up)};
}

bool IsOwnKey(int key) {
    return !ArrowDirection(key).isNull() || key == Qt::Key_Escape || key == Qt::Key_Delete;
}

bool IsTypedText(const QKeyEvent& event) {
    // Ctrl and Alt together are AltGr, which types a character.
    const bool isCommand =
        event.modifiers().testFlag(Qt::ControlModifier) != event.modifiers().testFlag(Qt::AltModifier);
    return !isCommand && !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
}

} // namespace

/// The point in the coordinates of `area`, and not outside of it.
QPoint TStretchHandle::PointOn(const QWidget& area, QPoint point) const {
    point -= OriginOf(area);
    return {std::clamp(point.x(), 0, area.width()), std::clamp(point.y(), 0, area.height())};
}

TDragStyle TStretchHandle::GripAt(QPoint point) const {
    if (ChildCount() != 1 || !VisibleRectOf(*SelectionArea()).contains(point))
        return dsMove;
    return HitTestGrip(GripBounds(*SelectedCtrl()), point - OriginOf(*SelectionArea()));
}

/// The frontmost selectable control at any depth below `parent`. A selected one reaches as far as its grips.
TControl* TStretchHandle::DeepestControlAt(TWinControl& parent, QPoint point) const {
    const QWidget& area = *parent.ClientWidget();
    if (!VisibleRectOf(area).contains(point))
        return nullptr;
    const QPoint local = point - OriginOf(area);
    const QObjectList& children = area.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto* widget = qobject_cast<QWidget*>(*child);
        if (!widget || widget->isHidden() || !widget->geometry().marginsAdded(GripMargins).contains(local))
            continue;
        auto* control = qobject_cast<TControl*>(*child);
        if (!control || !(IsSelected(control) ? GripBounds(*control) : control->geometry()).contains(local))
            continue;
        auto* windowed = qobject_cast<TWinControl*>(control);
        if (TControl* inner = windowed ? DeepestControlAt(*windowed, point) : nullptr)
            return inner;
        if (CanSelect(*control))
            return control;
    }
    return nullptr;
}

TControl* TStretchHandle::ControlAt(QPoint point) const {
    return FChildsParent ? DeepestControlAt(*FChildsParent, point) : nullptr;
}

/// That of the innermost list under the point.
QScrollArea* TStretchHandle::ScrollAreaAt(QPoint point) const {
    for (const TControl* control = ControlAt(point); control; control = control->Parent()) {
        if (auto* area = control->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
            return area;
    }
    return nullptr;
}

void TStretchHandle::mousePressEvent(QMouseEvent* event) {
    const bool isLeft = event->button() == Qt::LeftButton;
    if (!FChildsParent || FDrag || FRubberBand || (!isLeft && event->button() != Qt::RightButton))
        return;
    const QPoint point = event->position().toPoint();
    if (const TDragStyle grip = GripAt(point); grip != dsMove && !event->modifiers().testFlag(Qt::ControlModifier)) {
        if (isLeft)
            BeginDrag(grip, point);
    } else if (TControl* control = ControlAt(point)) {
        PressControl(*control, *event);
    } else if (VisibleRectOf(*FChildsParent).contains(point)) {
        SelectBegin(*FChildsParent, point);
    } else {
        Detach();
    }
}

void TStretchHandle::PressControl(TControl& control, const QMouseEvent& event) {
    const QPoint point = event.position().toPoint();
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        TWinControl* container = ContainerIn(&control);
        return SelectBegin(container ? *container : *control.Parent(), point);
    }

    const bool isLeft = event.button() == Qt::LeftButton;
    const bool toggles = event.modifiers().testFlag(Qt::ShiftModifier);
    if (!IsSelected(&control) || (isLeft && toggles))
        AttachMulti(&control, toggles);
    if (isLeft && !toggles && !ChooseTabAt(control, point) && !ForwardToScrollBar(event))
        BeginDrag(dsMove, point);
}

bool TStretchHandle::ChooseTabAt(TControl& control, QPoint point) {
    auto* pages = qobject_cast<TQivPageControl*>(&control);
    for (int index = 0; pages && index < pages->PagesCount(); ++index) {
        if (!pages->TabRect(index).contains(point - OriginOf(control)))
            continue;
        if (index != pages->ActiveTab() && pages->IsTabSelectable(index))
            pages->SetActiveTab(index);
        return true;
    }
    return false;
}

/// A list has to scroll in the designer too, or what lies beyond its edge could not be reached.
bool TStretchHandle::ForwardToScrollBar(const QMouseEvent& event) {
    const QPoint point = event.position().toPoint();
    if (const QScrollArea* area = event.isBeginEvent() ? ScrollAreaAt(point) : nullptr) {
        for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            if (VisibleRectOf(*bar).contains(point))
                FPressedScrollBar = bar;
        }
    }
    if (!FPressedScrollBar)
        return false;
    QMouseEvent forwarded(event.type(), point - OriginOf(*FPressedScrollBar), event.globalPosition(), event.button(),
                          event.buttons(), event.modifiers());
    QCoreApplication::sendEvent(FPressedScrollBar, &forwarded);
    if (!event.buttons())
        FPressedScrollBar = nullptr;
    return true;
}

void TStretchHandle::wheelEvent(QWheelEvent* event) {
    event->ignore();
    if (const QScrollArea* area = ScrollAreaAt(event->position().toPoint()))
        QCoreApplication::sendEvent(area->verticalScrollBar(), event);
}

void TStretchHandle::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() != Qt::LeftButton || event->modifiers() || FPressedScrollBar ||
        !IsSelected(ControlAt(event->position().toPoint())))
        return;
    MoveSizeEnd();
    emit OnDblClick();
}

void TStretchHandle::BeginDrag(TDragStyle style, QPoint point) {
    if (Attached() && !FLocked)
        FDrag = TDrag{style, PointOn(*SelectionArea(), point), Frame()};
}

void TStretchHandle::SelectBegin(TWinControl& container, QPoint point) {
    Detach();
    QWidget* area = container.ClientWidget();
    FRubberBand = TRubberBand{area, PointOn(*area, point), {}};
    ClipCursorToControl(container);
}

void TStretchHandle::mouseMoveEvent(QMouseEvent* event) {
    if (ForwardToScrollBar(*event))
        return;
    const QPoint point = event->position().toPoint();
    if (event->buttons())
        return TrackMouse(point);

    // The release gets lost when a message box opens during the press.
    MoveSizeEnd();
    SelectEnd();
    const TDragStyle grip = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier) ? dsMove : GripAt(point);
    setCursor(FLocked && grip != dsMove ? Qt::ForbiddenCursor : GripCursor(grip));
}

void TStretchHandle::TrackMouse(QPoint point) {
    if (FRubberBand && FRubberBand->Area) {
        const QPoint end = PointOn(*FRubberBand->Area, point);
        FRubberBand->Frame = end == FRubberBand->Start ? QRect() : QRect::span(FRubberBand->Start, end);
    } else if (FDrag) {
        FDrag->Frame = CalcDragRect(Frame(), FDrag->Style, PointOn(*SelectionArea(), point) - FDrag->Start, FGrid);
        emit OnMoveResizeMouse(FDrag->Frame);
    }
    RefreshOutline();
}

void TStretchHandle::mouseReleaseEvent(QMouseEvent* event) {
    if (ForwardToScrollBar(*event) || (FDrag && event->button() != Qt::LeftButton))
        return;
    TrackMouse(event->position().toPoint());
    SelectEnd();
    const QRect frame = FDrag ? FDrag->Frame : Frame();
    MoveSizeEnd();
    if (frame != Frame()) {
        SetBoundsChildren(frame);
        emit OnAfterMoveResize();
    }
}

void TStretchHandle::MoveSizeEnd() {
    if (!std::exchange(FDrag, std::nullopt))
        return;
    RefreshOutline();
    emit OnMoveSizeEnd();
}

void TStretchHandle::SelectEnd() {
    const std::optional<TRubberBand> band = std::exchange(FRubberBand, std::nullopt);
    if (!band)
        return;
    ReleaseCursorClip();
    RefreshOutline();
    ChangeSelection([&] {
        for (TControl* control : ComponentsOf(FChildsOwner)) {
            if (control->parentWidget() == band->Area && control->geometry().intersects(band->Frame))
                AttachControl(control);
        }
    });
}

void TStretchHandle::contextMenuEvent(QContextMenuEvent* event) {
    if (Attached())
        emit OnContextPopup(event->globalPos());
}

bool TStretchHandle::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && Attached() && IsOwnKey(static_cast<QKeyEvent*>(event)->key())) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WindowDeactivate) {
        MoveSizeEnd();
        SelectEnd();
    }
    return QWidget::event(event);
}

void TStretchHandle::keyPressEvent(QKeyEvent* event) {
    if (!Attached())
        return event->ignore();
    if (const QPoint direction = ArrowDirection(event->key()); !direction.isNull())
        MoveByKey(direction, event->modifiers() & ~Qt::KeypadModifier);
    else if (event->key() == Qt::Key_Escape)
        Detach();
    else if (event->key() == Qt::Key_Delete)
        DeleteChilds();
    else if (IsTypedText(*event))
        emit OnKeyPress(event->text());
    else
        event->ignore();
}

void TStretchHandle::MoveByKey(QPoint direction, Qt::KeyboardModifiers modifiers) {
    if (FLocked)
        return;
    const QRect frame = Frame();
    if (modifiers == Qt::ShiftModifier)
        SetBoundsChildren(frame.adjusted(0, 0, direction.x(), direction.y()));
    else if (modifiers == Qt::ControlModifier)
        SetBoundsChildren(frame.translated(direction.x() * FGrid.width(), direction.y() * FGrid.height()));
    else
        SetBoundsChildren(frame.translated(direction));
    emit OnAfterMoveResize();
}
