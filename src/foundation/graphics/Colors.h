#pragma once

#include "toolkit/graphics/Color.h"

#include <QList>

// Colours as text, and colours derived from others. Every routine resolves system colours first.

/// "RRGGBB", without "#".
QString ColorToHtmlHex(TColor color);
/// "BBGGRR".
QString ColorToHex(TColor color);

/// These read the first six characters and give `fallback` unless all are hexadecimal digits.
TColor HtmlHexToColor(QStringView text, TColor fallback);
TColor HexToColor(QStringView text, TColor fallback);

/// A number that the user entered, clamped to 0..$FFFFFF.
TColor ColorFromNumber(qint64 value);

inline TColor ColorToRGBValue(TColor color) {
    return ColorToRGB(color);
}
TColor ColorTo24Bit(TColor color);
TColor SwapRedBlue(TColor color);
TColor InvertColor(TColor color);
/// The same as InvertColor.
inline TColor InvertColor2(TColor color) {
    return InvertColor(color);
}

/// The colour as an opaque pixel of a QImage, and back.
QRgb ColorToPixel24(TColor color);
/// The same as ColorToPixel24.
inline QRgb ColorToPixel24Dlg(TColor color) {
    return ColorToPixel24(color);
}
inline TColor PixelToColor(QRgb pixel) {
    return RgbColor(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

/// Throws EConvertError unless the percentage lies in 0..100.
TColor BlendColors(TColor color1, TColor color2, int color1Percent);

/// Adds `delta` to each channel, as far as it goes.
TColor ShiftColor(TColor color, int delta);

/// These keep hue and saturation.
TColor ColorWithLightness(TColor color, double lightness);
TColor ScaleColorLightness(TColor color, double factor);

/// The pale grey, 96..223, that stands for the colour on a disabled button.
int DisabledGrayLevel(TColor color);
TColor DisabledGrayOf(TColor color);

/// The smallest colour value that is none of `colors`: a transparency key that nothing drawn can hit.
TColor FindUnusedColor(const QList<TColor>& colors);

/// Cyan, magenta, yellow and black, each 0..255.
struct TCMYK {
    int C = 0;
    int M = 0;
    int Y = 0;
    int K = 0;

    bool operator==(const TCMYK&) const = default;
};

/// Cyan, magenta, yellow and black as fractions 0..1.
struct TCMYKfloat {
    double C = 0;
    double M = 0;
    double Y = 0;
    double K = 0;
};

TCMYK ColorToCMYK(TColor color);
TColor CMYKToRGB(const TCMYK& cmyk);
TColor CMYKFloatToRGB(const TCMYKfloat& cmyk);
