#pragma once

#include "toolkit/graphics/Color.h"

#include <QImage>
#include <QPainter>

// The pixel-exact drawing that the menu controls share.

/// With the painter's pen; the end point itself is left out.
void DrawLine(QPainter& painter, QPoint from, QPoint to);

/// One such line after the other, so that only the last point is left out.
void DrawPolyline(QPainter& painter, TColor color, std::initializer_list<QPoint> points);

/// The outermost pixels of `rect`.
void DrawFrame(QPainter& painter, TColor color, const QRect& rect);

/// Draws `width` rings inside `rect`, and returns what is left of it.
QRect Frame3D(QPainter& painter, QRect rect, TColor topLeft, TColor bottomRight, int width = 1);

/// The two rings of a control whose BorderStyle is bsSingle.
inline void DrawSunkenBorder(QPainter& painter, const QRect& rect) {
    Frame3D(painter, Frame3D(painter, rect, clBtnShadow, clBtnHighlight), cl3DDkShadow, cl3DLight);
}

/// A small solid arrow head in the middle of `rect`.
void DrawArrowHead(QPainter& painter, const QRect& rect, Qt::ArrowType direction, TColor color);

enum TGradientDirection { gdLeftToRight, gdTopToBottom, gdRightToLeft, gdBottomToTop };

/// A gradient in bands of one colour each.
struct TBandedGradient {
    TColor Color1 = clBlack;
    TColor Color2 = clBlack;
    /// Clamped to 2..255.
    int Steps = 2;
    TGradientDirection Direction = gdLeftToRight;
    /// Frays the edges between the bands at random.
    bool Dither = false;
};

/// Gives the bitmap that size and fills it. An empty size leaves it as it is.
void FillGradientBitmap(QSize size, const TBandedGradient& gradient, QImage& bitmap);
