#pragma once

#include "toolkit/graphics/Color.h"

/// The scale on which people enter a colour: hue runs 0..239, saturation and lightness 0..240.
inline constexpr int HSLRange = 240;

/// Hue, saturation and lightness as fractions 0..1.
struct THsl {
    double H = 0;
    double S = 0;
    double L = 0;
};

/// Hue, saturation and lightness on the scale of HSLRange.
struct THslRange {
    int H = 0;
    int S = 0;
    int L = 0;

    bool operator==(const THslRange&) const = default;
};

/// The lightness is clamped to 0..1.
TColor HSLToRGB(const THsl& hsl);

/// A grey has hue and saturation 0.
THsl RGBToHSL(TColor color);
THsl RGBTripleToHSL(int red, int green, int blue);

TColor HSLRangeToRGB(const THslRange& hsl);
THslRange RGBToHSLRange(TColor color);
