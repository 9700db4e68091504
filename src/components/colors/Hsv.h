#pragma once

#include "toolkit/graphics/Color.h"

/// A colour in the HSV model: hue 0..360, saturation 0..255, and as L the value 0..255 of its strongest channel.
struct THSL {
    int H = 0;
    int S = 0;
    int L = 0;

    bool operator==(const THSL&) const = default;
};

inline constexpr int FullCircle = 360;

THSL RGBToHSV(TColor color);
/// Each part is clamped to its range.
TColor HSVToRGB(const THSL& hsv);
