// The bounds of a TControl: set by hand, aligned to an edge of the parent, or anchored to its sides.

#include "toolkit/components/WinControl.h"

#include <QEvent>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Controls keep pictures of their own size, so a stream must not be able to ask for just any.
constexpr int MaxExtent = 16'000;
constexpr int MaxOffset = QWIDGETSIZE_MAX;

/// The smaller this is, the nearer an aligned control lies to its edge.
int DistanceFromEdge(const TControl& control) {
    switch (control.Align()) {
    case alTop:
        return control.Top();
    case alBottom:
        return -control.geometry().bottom();
    case alLeft:
        return control.Left();
    case alRight:
        return -control.geometry().right();
    default:
        return 0;
    }
}

void FollowSides(int& start, int& extent, int growth, bool toStart, bool toEnd) {
    if (toStart && toEnd)
        extent += growth;
    else if (!toStart)
        start += toEnd ? growth : growth / 2;
}

} // namespace

void TControl::SetBounds(int left, int top, int width, int height) {
    setGeometry(std::clamp(left, -MaxOffset, MaxOffset), std::clamp(top, -MaxOffset, MaxOffset),
                std::clamp(width, 0, MaxExtent), std::clamp(height, 0, MaxExtent));
    if (parentWidget())
        FAnchoredInSize = parentWidget()->size();
    NoteSize();
    if (FAlign != alNone && !FBeingPlaced)
        RealignSiblings();
}

void TControl::NoteSize() {
    if (std::exchange(FNotedSize, size()) == size())
        return;
    Resized();
    emit OnResize();
}

void TControl::PlacementChanged() {
    if (!parentWidget())
        return;
    FAnchoredInSize = parentWidget()->size();
    if (!IsPlacedByParent())
        return;
    parentWidget()->installEventFilter(this);
    RealignSiblings();
}

bool TControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == parentWidget() && IsPlacedByParent())
        RealignSiblings();
    return false;
}

void TControl::RealignSiblings() {
    if (TWinControl* parent = Parent())
        parent->Realign();
    else if (parentWidget())
        PlaceChildren(*parentWidget(), parentWidget()->contentsRect());
}

void TControl::PlaceChildren(const QWidget& area, QRect room) {
    QList<TControl*> controls = ControlsOn(area);
    controls.removeIf([](const TControl* control) { return !control->IsPlacedByParent(); });
    std::ranges::stable_sort(
        controls, {}, [](const TControl* control) { return std::pair(control->FAlign, DistanceFromEdge(*control)); });
    for (TControl* control : controls) {
        if (control->FAlign == alNone)
            control->FollowAnchors();
        else if (control->FAlign == alClient)
            control->Place(room);
        else if (control->Visible())
            control->TakeRoom(room);
    }
}

void TControl::FollowAnchors() {
    const QSize growth = parentWidget()->size() - FAnchoredInSize;
    int left = x(), top = y(), width = Width(), height = Height();
    FollowSides(left, width, growth.width(), FAnchors.testFlag(akLeft), FAnchors.testFlag(akRight));
    FollowSides(top, height, growth.height(), FAnchors.testFlag(akTop), FAnchors.testFlag(akBottom));
    Place({left, top, width, height});
}

void TControl::TakeRoom(QRect& room) {
    if (FAlign == alTop) {
        Place({room.left(), room.top(), room.width(), height()});
        room.adjust(0, height(), 0, 0);
    } else if (FAlign == alBottom) {
        Place({room.left(), room.top() + room.height() - height(), room.width(), height()});
        room.adjust(0, 0, 0, -height());
    } else if (FAlign == alLeft) {
        Place({room.left(), room.top(), width(), room.height()});
        room.adjust(width(), 0, 0, 0);
    } else {
        Place({room.left() + room.width() - width(), room.top(), width(), room.height()});
        room.adjust(0, 0, -width(), 0);
    }
}

void TControl::Place(const QRect& bounds) {
    if (FBeingPlaced || (bounds == geometry() && FAlign != alNone))
        return;
    const QScopedValueRollback beingPlaced(FBeingPlaced, true);
    SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}
