#include "components/colors/Hsv.h"

#include "toolkit/Rounding.h"

#include <algorithm>

namespace {

constexpr int Sector = FullCircle / 6;

} // namespace

THSL RGBToHSV(TColor color) {
    const int red = RedOf(color);
    const int green = GreenOf(color);
    const int blue = BlueOf(color);
    const int value = std::max({red, green, blue});
    const int spread = value - std::min({red, green, blue});
    if (spread == 0)
        return {0, 0, value};

    const int hue = value == red     ? MulDiv(Sector, green - blue, spread)
                    : value == green ? MulDiv(Sector, blue - red, spread) + 2 * Sector
                                     : MulDiv(Sector, red - green, spread) + 4 * Sector;
    return {hue < 0 ? hue + FullCircle : hue, MulDiv(spread, 255, value), value};
}

TColor HSVToRGB(const THSL& hsv) {
    const int hue = std::clamp(hsv.H, 0, FullCircle) % FullCircle;
    const int value = std::clamp(hsv.L, 0, 255);
    const int depth = std::clamp(hsv.S, 0, 255) * value;
    const int lowest = value - depth / 255;
    const int falling = value - depth * (hue % Sector) / (255 * Sector);
    const int rising = value - depth * (Sector - hue % Sector) / (255 * Sector);
    const TColor bySector[] = {RgbColor(value, rising, lowest), RgbColor(falling, value, lowest),
                               RgbColor(lowest, value, rising), RgbColor(lowest, falling, value),
                               RgbColor(rising, lowest, value), RgbColor(value, lowest, falling)};
    return bySector[hue / Sector];
}
