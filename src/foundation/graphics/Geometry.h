#pragma once

#include <QRect>

#include <algorithm>
#include <cstdlib>

// Rectangle arithmetic. A rectangle ends before its right and its bottom edge.

inline QRect RectFromEdges(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

/// The two points are opposite corners, in any order.
inline QRect RectFromPoints(QPoint a, QPoint b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

inline bool SamePoint(QPoint a, QPoint b) {
    return a == b;
}

inline bool SameRect(const QRect& a, const QRect& b) {
    return a == b;
}

inline int AbsRectWidth(const QRect& rect) {
    return std::abs(rect.width());
}

inline int AbsRectHeight(const QRect& rect) {
    return std::abs(rect.height());
}

inline void OffsetRectBy(QRect& rect, int dx, int dy) {
    rect.translate(dx, dy);
}

inline void ShrinkRect(QRect& rect, int delta) {
    rect.adjust(delta, delta, -delta, -delta);
}

inline QRect CenterRectIn(const QRect& rect, const QRect& bounds) {
    const QSize spare = bounds.size() - rect.size();
    return {bounds.topLeft() + QPoint(spare.width() / 2, spare.height() / 2), rect.size()};
}

/// Unlike QRect::contains, this also holds for an empty rectangle that lies within.
inline bool RectInsideRect(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.top() >= outer.top() && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}
