#include "foundation/graphics/Colors.h"

#include "foundation/graphics/HSLUtils.h"
#include "toolkit/Exception.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"

#include <algorithm>

namespace {

constexpr int HexDigits = 6;

std::optional<TColor> LeadingHexColor(QStringView text) {
    const auto isHexDigit = [](QChar c) { return QStringView(u"0123456789abcdefABCDEF").contains(c); };
    if (text.size() < HexDigits || !std::ranges::all_of(text.first(HexDigits), isHexDigit))
        return std::nullopt;
    return TColor(text.first(HexDigits).toInt(nullptr, 16));
}

} // namespace

QString ColorToHtmlHex(TColor color) {
    return ColorToHex(SwapRedBlue(color));
}

QString ColorToHex(TColor color) {
    return IntToHex(ColorTo24Bit(color), HexDigits);
}

TColor HtmlHexToColor(QStringView text, TColor fallback) {
    const auto color = LeadingHexColor(text);
    return color ? SwapRedBlue(*color) : fallback;
}

TColor HexToColor(QStringView text, TColor fallback) {
    return LeadingHexColor(text).value_or(fallback);
}

TColor ColorFromNumber(qint64 value) {
    return TColor(std::clamp<qint64>(value, clBlack, clWhite));
}

TColor ColorTo24Bit(TColor color) {
    return TColor(ColorToRGB(color) & clWhite);
}

TColor SwapRedBlue(TColor color) {
    return RgbColor(BlueOf(color), GreenOf(color), RedOf(color));
}

TColor InvertColor(TColor color) {
    return TColor(ColorTo24Bit(color) ^ clWhite);
}

QRgb ColorToPixel24(TColor color) {
    return qRgb(RedOf(color), GreenOf(color), BlueOf(color));
}

TColor BlendColors(TColor color1, TColor color2, int color1Percent) {
    if (color1Percent < 0 || color1Percent > 100)
        throw EConvertError(Format("Color1Percent %d muss zwischen 0 und 100 liegen!", color1Percent));
    // Dividing last keeps a half exact, so that it rounds to even.
    const auto blend = [&](auto channelOf) {
        return Round((color1Percent * channelOf(color1) + (100 - color1Percent) * channelOf(color2)) / 100.0);
    };
    return RgbColor(blend(RedOf), blend(GreenOf), blend(BlueOf));
}

TColor ShiftColor(TColor color, int delta) {
    const auto shift = [&](auto channelOf) { return std::clamp(channelOf(color) + delta, 0, 255); };
    return RgbColor(shift(RedOf), shift(GreenOf), shift(BlueOf));
}

TColor ColorWithLightness(TColor color, double lightness) {
    const THsl hsl = RGBToHSL(color);
    return HSLToRGB({hsl.H, hsl.S, lightness});
}

TColor ScaleColorLightness(TColor color, double factor) {
    return ColorWithLightness(color, RGBToHSL(color).L * factor);
}

int DisabledGrayLevel(TColor color) {
    constexpr int Darkest = 96;
    return Darkest + (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3 / 2;
}

TColor DisabledGrayOf(TColor color) {
    const int level = DisabledGrayLevel(color);
    return RgbColor(level, level, level);
}

TColor FindUnusedColor(const QList<TColor>& colors) {
    int value = 0;
    while (std::ranges::find(colors, TColor(value), ColorToRGBValue) != colors.end())
        ++value;
    return TColor(value);
}

TCMYK ColorToCMYK(TColor color) {
    const int brightest = std::max({RedOf(color), GreenOf(color), BlueOf(color)});
    return {brightest - RedOf(color), brightest - GreenOf(color), brightest - BlueOf(color), 255 - brightest};
}

TColor CMYKToRGB(const TCMYK& cmyk) {
    const auto channel = [&](int ink) { return std::max(0, 255 - (ink + cmyk.K)); };
    return RgbColor(channel(cmyk.C), channel(cmyk.M), channel(cmyk.Y));
}

TColor CMYKFloatToRGB(const TCMYKfloat& cmyk) {
    const auto channel = [&](double ink) { return Round(std::max(0.0, 1 - (ink + cmyk.K)) * 255); };
    return RgbColor(channel(cmyk.C), channel(cmyk.M), channel(cmyk.Y));
}
