#include "foundation/graphics/HSLUtils.h"

#include "toolkit/Rounding.h"

#include <algorithm>

namespace {

/// One channel at position `hue` of the colour circle, between the weakest and the strongest channel.
double ChannelAt(double hue, double weakest, double strongest) {
    if (hue < 0)
        hue += 1;
    else if (hue > 1)
        hue -= 1;

    if (6 * hue < 1)
        return weakest + (strongest - weakest) * 6 * hue;
    if (2 * hue < 1)
        return strongest;
    if (3 * hue < 2)
        return weakest + (strongest - weakest) * (2.0 / 3 - hue) * 6;
    return weakest;
}

} // namespace

TColor HSLToRGB(const THsl& hsl) {
    const double lightness = std::clamp(hsl.L, 0.0, 1.0);
    const double strongest = lightness <= 0.5 ? lightness * (1 + hsl.S) : lightness + hsl.S - lightness * hsl.S;
    const double weakest = 2 * lightness - strongest;
    const auto channel = [&](double hue) { return Round(255 * ChannelAt(hue, weakest, strongest)); };
    return RgbColor(channel(hsl.H + 1.0 / 3), channel(hsl.H), channel(hsl.H - 1.0 / 3));
}

THsl RGBToHSL(TColor color) {
    return RGBTripleToHSL(RedOf(color), GreenOf(color), BlueOf(color));
}

THsl RGBTripleToHSL(int red, int green, int blue) {
    const auto [weakest, strongest] = std::minmax({red, green, blue});
    const int sum = strongest + weakest;
    const double lightness = sum / (2.0 * 255);
    if (strongest == weakest)
        return {0, 0, lightness};

    const double spread = strongest - weakest;
    const double sixths = strongest == red     ? (green - blue) / spread
                          : strongest == green ? (blue - red) / spread + 2
                                               : (red - green) / spread + 4;
    return {sixths < 0 ? sixths / 6 + 1 : sixths / 6, spread / (lightness < 0.5 ? sum : 2 * 255 - sum), lightness};
}

TColor HSLRangeToRGB(const THslRange& hsl) {
    constexpr double Range = HSLRange;
    return HSLToRGB({hsl.H / (Range - 1), hsl.S / Range, hsl.L / Range});
}

THslRange RGBToHSLRange(TColor color) {
    const THsl hsl = RGBToHSL(color);
    return {Round(hsl.H * (HSLRange - 1)), Round(hsl.S * HSLRange), Round(hsl.L * HSLRange)};
}
