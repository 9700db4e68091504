#include "toolkit/graphics/Font.h"

#include "toolkit/Rounding.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int PixelsPerInch = 96;
constexpr int PointsPerInch = 72;
constexpr int MaxPixelSize = 2000;
constexpr int DefaultPixelSize = 13;

} // namespace

TFont::TFont(const QString& name, int size, TColor color, TFontStyles style) : Color(color), Name(name), Style(style) {
    SetSize(size);
}

TFont TFont::FromQFont(const QFont& font, TColor color) {
    TFont result;
    result.Name = font.family();
    result.Color = color;
    result.Height =
        -(font.pixelSize() > 0 ? font.pixelSize() : Round(font.pointSizeF() * PixelsPerInch / PointsPerInch));
    result.Style.setFlag(fsBold, font.bold());
    result.Style.setFlag(fsItalic, font.italic());
    result.Style.setFlag(fsUnderline, font.underline());
    result.Style.setFlag(fsStrikeOut, font.strikeOut());
    return result;
}

int TFont::Size() const {
    return MulDiv(Height, -PointsPerInch, PixelsPerInch);
}

void TFont::SetSize(int points) {
    Height = MulDiv(points, -PixelsPerInch, PointsPerInch);
}

QFont TFont::ToQFont() const {
    QFont font;
    font.setFamilies({Name});
    font.setBold(Style.testFlag(fsBold));
    font.setItalic(Style.testFlag(fsItalic));
    font.setUnderline(Style.testFlag(fsUnderline));
    font.setStrikeOut(Style.testFlag(fsStrikeOut));

    const int pixels = Height == 0 ? DefaultPixelSize : std::abs(std::clamp(Height, -MaxPixelSize, MaxPixelSize));
    font.setPixelSize(pixels);
    if (Height > 0)
        font.setPixelSize(std::max(1, MulDiv(pixels, pixels, QFontMetrics(font).height())));
    return font;
}

void InstallFontSubstitutes() {
    for (const char* dialogFont : {"Tahoma", "MS Sans Serif", "Microsoft Sans Serif", "Segoe UI"})
        QFont::insertSubstitutions(dialogFont, {"Liberation Sans", "Arial"});
}
