#pragma once

#include "foundation/graphics/GradientStyle.h"
#include "toolkit/graphics/Color.h"

#include <QPainter>

// Gradients of solid, stepped bands without antialiasing. Each stays inside its rectangle and honours the painter's
// clip region.

/// The colours from one to another. Fewer than three steps count as three.
struct TColorRamp {
    TColor From = clBlack;
    TColor To = clWhite;
    quint8 Steps = 255;
};

/// The sizes of the two shaded parts at the rectangle's ends; with AutoSize each takes half.
struct TGradientTiles {
    int Size1 = 0;
    int Size2 = 0;
    bool AutoSize = true;
};

/// The colours of a four-corner blend.
struct TCornerColors {
    TColor TopLeft;
    TColor TopRight;
    TColor BottomRight;
    TColor BottomLeft;
};

enum TShadedVariant { svBump, svGlassMat, svGlassGlossy, svPlasticMat, svPlasticGlossy };

/// Whether nested shapes are circles and squares, or take the rectangle's proportions.
enum TGradientShape { gshEven, gshStretched };

/// Everything that describes a gradient of any style.
struct TGradient {
    TQivGradientStyle Style = gsHorz;
    /// gsQuad takes all four, clockwise from the top left. gsBoxRounded fills its corners with the second.
    TColor Color1 = clBlack;
    TColor Color2 = clWhite;
    TColor Color3 = clBlack;
    TColor Color4 = clWhite;
    /// For gsQuad, the numbers of columns and rows.
    TGradientTiles Tiles;
    int Angle = 0;
    quint8 Steps = 255;
};

void DrawGradient(QPainter& painter, const QRect& rect, const TGradient& gradient);

/// True for the bump, glass and plastic styles, which consist of two tiles.
bool IsPatternGradientStyle(TQivGradientStyle style);

/// `direction` is the one in which the colour changes.
void GradientFillBands(QPainter& painter, const QRect& rect, const TColorRamp& ramp, Qt::Orientation direction);

/// These end in the centre.
void EllipseGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TGradientShape shape);
void RectGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TGradientShape shape);

/// Turns around the centre, from its right to its left.
void ConicGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp);

/// `angle` is the direction of the ramp, -180..180 degrees counter-clockwise from the right.
void AngleGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, int angle);

void QuadGradientFill(QPainter& painter, const QRect& rect, const TCornerColors& corners, int columns, int rows);

/// Only svBump uses the ramp's second colour; the others shade the first.
void ShadedGradientFill(QPainter& painter, const QRect& rect, const TColorRamp& ramp, TShadedVariant variant,
                        Qt::Orientation direction, const TGradientTiles& tiles);
