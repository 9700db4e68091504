#pragma once

#include "toolkit/graphics/Color.h"

#include <QImage>
#include <QMargins>
#include <QRegion>

#include <optional>

// Work on the pixels of a bitmap. Routines that change one in place leave it with 32 bits per pixel and keep its
// alpha channel.

/// An opaque bitmap of one colour; for clNone a fully transparent one.
QImage FilledBitmap(QSize size, TColor color);

/// An opaque copy, with `background` wherever the graphic lets something through.
QImage GraphicToBitmap(const QImage& graphic, TColor background = clWhite);

/// The colour that is transparent unless another is named. clNone when that pixel is transparent already, or the
/// bitmap empty.
TColor BottomLeftColor(const QImage& bitmap);

/// Keeps the light and shade of the bitmap but gives it the hue and saturation of `color`, mixed half and half with
/// `blendColor`. Pixels of `transparentColor` stay. The last two may be clNone.
void ColorizeBitmap(QImage& bitmap, TColor color, TColor blendColor, TColor transparentColor);

/// An amount below 1 changes no colour.
void BrightenBitmap(QImage& bitmap, int amount);
void DarkenBitmap(QImage& bitmap, int amount);

/// Black when no pixel of the bitmap lies in `area`.
TColor AverageColor(const QImage& bitmap, const QRect& area);

/// Nine-slice drawing into a new bitmap: the corners of `graphic` are copied, its edges and its centre tiled.
/// What they leave uncovered is `fill` (transparent for clNone) from `fillFrom` on, and white before it.
QImage DrawTiledWithBorders(const QImage& graphic, QSize size, const QMargins& borders, TColor fill,
                            QPoint fillFrom = {});

/// The pixels that differ from the bottom-left one, moved by `offset`.
QRegion BitmapToRegion(const QImage& bitmap, QPoint offset = {});

/// Which way a size may change to fit its box.
struct TFitRule {
    bool Shrink = false;
    bool Enlarge = false;
};

/// Keeps the proportions. Nothing when a width or height is 0.
std::optional<QSize> FitSizeToBox(QSize size, QSize box, TFitRule rule);
