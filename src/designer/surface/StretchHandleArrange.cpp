#include "designer/surface/StretchHandle.h"

#include <algorithm>

// Position, size and order of the selected controls.

namespace {

void Place(TControl& control, const QRect& bounds) {
    control.SetBounds(bounds.x(), bounds.y(), std::max(bounds.width(), 1), std::max(bounds.height(), 1));
}

/// Lets one piece of code serve both directions.
struct TAxis {
    Qt::Orientation Direction;

    int Start(const QRect& rect) const { return Direction == Qt::Horizontal ? rect.x() : rect.y(); }
    int Length(const QRect& rect) const { return Direction == Qt::Horizontal ? rect.width() : rect.height(); }
    int End(const QRect& rect) const { return Start(rect) + Length(rect); }
    void Move(TControl& control, int start) const {
        Direction == Qt::Horizontal ? control.SetLeft(start) : control.SetTop(start);
    }
};

} // namespace

QRect TStretchHandle::Frame() const {
    QRect frame;
    for (const TControl* control : FChildList)
        frame |= control->geometry();
    return frame;
}

void TStretchHandle::SetBoundsChildren(const QRect& frame) {
    if (!FLocked)
        ChangeBounds(Frame(), frame);
}

void TStretchHandle::ChangeBounds(const QRect& from, const QRect& to) {
    for (TControl* control : std::as_const(FChildList))
        Place(*control, {control->pos() + to.topLeft() - from.topLeft(), control->size() + to.size() - from.size()});
    RefreshCompos();
}

void TStretchHandle::SetEach(const std::function<void(QRect&)>& change, bool asGroup) {
    const auto changed = [&change](QRect bounds) {
        change(bounds);
        return bounds;
    };
    if (asGroup)
        return ChangeBounds(Frame(), changed(Frame()));
    for (TControl* control : std::as_const(FChildList))
        Place(*control, changed(control->geometry()));
    RefreshCompos();
}

void TStretchHandle::MoveLeftTo(int left, bool asGroup) {
    SetEach([left](QRect& bounds) { bounds.moveLeft(left); }, asGroup);
}

void TStretchHandle::MoveTopTo(int top, bool asGroup) {
    SetEach([top](QRect& bounds) { bounds.moveTop(top); }, asGroup);
}

void TStretchHandle::ResizeWidthTo(int width, bool asGroup) {
    SetEach([width](QRect& bounds) { bounds.setWidth(width); }, asGroup);
}

void TStretchHandle::ResizeHeightTo(int height, bool asGroup) {
    SetEach([height](QRect& bounds) { bounds.setHeight(height); }, asGroup);
}

void TStretchHandle::Align(Qt::AlignmentFlag where) {
    if (!CanArrange())
        return;
    const TAxis axis{where & Qt::AlignHorizontal_Mask ? Qt::Horizontal : Qt::Vertical};
    const QRect reference = SelectedCtrl()->geometry();
    for (TControl* control : FChildList.mid(1)) {
        const int slack = axis.Length(reference) - axis.Length(control->geometry());
        const int offset = where & Qt::AlignCenter ? slack / 2 : where & (Qt::AlignRight | Qt::AlignBottom) ? slack : 0;
        axis.Move(*control, axis.Start(reference) + offset);
    }
    Arranged();
}

void TStretchHandle::CenterInParent(Qt::Orientation direction) {
    if (!Attached())
        return;
    const QSize slack = SelectedCtrl()->Parent()->size() - Frame().size();
    if (direction == Qt::Horizontal)
        MoveLeftTo(slack.width() / 2, true);
    else
        MoveTopTo(slack.height() / 2, true);
    Arranged();
}

void TStretchHandle::AlignDistance(Qt::Orientation direction) {
    if (!CanArrange() || ChildCount() < 3)
        return;
    const TAxis axis{direction};
    const QRect frame = Frame();
    int room = axis.Length(frame);
    for (const TControl* control : std::as_const(FChildList))
        room -= axis.Length(control->geometry());
    const int gap = room / (ChildCount() - 1);

    // The control that ends the group stays the last, even when another one starts behind it.
    QList<TControl*> ordered = FChildList;
    std::ranges::stable_sort(ordered, {}, [&](const TControl* control) {
        const QRect& bounds = control->geometry();
        return axis.End(bounds) >= axis.End(frame) ? axis.End(bounds) : axis.Start(bounds);
    });
    for (qsizetype i = 1; i < ordered.size(); ++i)
        axis.Move(*ordered[i], axis.End(ordered[i - 1]->geometry()) + gap);
    Arranged();
}

void TStretchHandle::Restack(void (TControl::*restack)()) {
    if (!CanArrange())
        return;
    for (TControl* control : std::as_const(FChildList))
        (control->*restack)();
    if (isVisible())
        setFocus();
}

void TStretchHandle::Arranged() {
    if (isVisible())
        setFocus();
    RefreshCompos();
    emit OnAfterMoveResize();
}
