#pragma once

#include <QList>
#include <QRect>

// The geometry of the selection's grips, and of what dragging them does.

enum TDragStyle {
    dsMove,
    dsSizeTopLeft,
    dsSizeTopRight,
    dsSizeBottomLeft,
    dsSizeBottomRight,
    dsSizeTop,
    dsSizeLeft,
    dsSizeBottom,
    dsSizeRight
};

/// How far the grips of a single control reach beyond it.
inline constexpr QMargins GripMargins(2, 2, 2, 2);

/// The squares in the corners of `bounds`, and those in the middle of its edges.
QList<QRect> CornerGrips(const QRect& bounds);
QList<QRect> EdgeGrips(const QRect& bounds);

/// dsMove for a point on no grip.
TDragStyle HitTestGrip(const QRect& bounds, QPoint point);
Qt::CursorShape GripCursor(TDragStyle style);

/// `frame` after a drag, at least one pixel large. The grid snaps the movement, not the position.
QRect CalcDragRect(const QRect& frame, TDragStyle style, QPoint movement, QSize grid);
