#include "designer/surface/Grips.h"

#include "toolkit/Rounding.h"

#include <algorithm>

namespace {

constexpr int GripSize = 5;

/// Where a grip lies along one axis.
enum TZone { zStart, zMiddle, zEnd };

struct TGrip {
    TDragStyle Style;
    TZone Column;
    TZone Row;
    Qt::CursorShape Cursor;
};

/// Where the grips of a small object overlap, the earlier one wins.
constexpr TGrip Grips[] = {
    {dsSizeTopLeft, zStart, zStart, Qt::SizeFDiagCursor},  {dsSizeLeft, zStart, zMiddle, Qt::SizeHorCursor},
    {dsSizeBottomLeft, zStart, zEnd, Qt::SizeBDiagCursor}, {dsSizeTopRight, zEnd, zStart, Qt::SizeBDiagCursor},
    {dsSizeRight, zEnd, zMiddle, Qt::SizeHorCursor},       {dsSizeBottomRight, zEnd, zEnd, Qt::SizeFDiagCursor},
    {dsSizeTop, zMiddle, zStart, Qt::SizeVerCursor},       {dsSizeBottom, zMiddle, zEnd, Qt::SizeVerCursor},
};

const TGrip& GripOf(TDragStyle style) {
    return *std::ranges::find(Grips, style, &TGrip::Style);
}

int GripStart(TZone zone, int length) {
    return zone == zStart ? 0 : zone == zEnd ? length - GripSize : Round(length / 2.0) - GripSize / 2;
}

QList<QRect> GripSquares(const QRect& bounds, bool onEdges) {
    QList<QRect> squares;
    for (const TGrip& grip : Grips) {
        if ((grip.Column == zMiddle || grip.Row == zMiddle) == onEdges)
            squares.append({bounds.x() + GripStart(grip.Column, bounds.width()),
                            bounds.y() + GripStart(grip.Row, bounds.height()), GripSize, GripSize});
    }
    return squares;
}

bool IsInZone(TZone zone, int position, int length) {
    const int start = GripStart(zone, length);
    return position >= start && position < start + GripSize;
}

} // namespace

QList<QRect> CornerGrips(const QRect& bounds) {
    return GripSquares(bounds, false);
}

QList<QRect> EdgeGrips(const QRect& bounds) {
    return GripSquares(bounds, true);
}

TDragStyle HitTestGrip(const QRect& bounds, QPoint point) {
    point -= bounds.topLeft();
    for (const TGrip& grip : Grips) {
        if (IsInZone(grip.Column, point.x(), bounds.width()) && IsInZone(grip.Row, point.y(), bounds.height()))
            return grip.Style;
    }
    return dsMove;
}

Qt::CursorShape GripCursor(TDragStyle style) {
    return style == dsMove ? Qt::ArrowCursor : GripOf(style).Cursor;
}

QRect CalcDragRect(const QRect& frame, TDragStyle style, QPoint movement, QSize grid) {
    const int dx = movement.x() / grid.width() * grid.width();
    const int dy = movement.y() / grid.height() * grid.height();
    if (style == dsMove)
        return frame.translated(dx, dy);

    const TGrip& grip = GripOf(style);
    const QRect sized = frame.adjusted(grip.Column == zStart ? dx : 0, grip.Row == zStart ? dy : 0,
                                       grip.Column == zEnd ? dx : 0, grip.Row == zEnd ? dy : 0);
    return {sized.topLeft(), sized.size().expandedTo({1, 1})};
}
