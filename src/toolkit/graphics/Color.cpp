#include "toolkit/graphics/Color.h"

#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

#include <algorithm>

namespace {

struct TNamedColor {
    TColor Color;
    QStringView Ident;
    /// What a system colour looks like.
    TColor Rgb = clBlack;
};

constexpr TNamedColor NamedColors[] = {
    {clBlack, u"clBlack"},
    {clMaroon, u"clMaroon"},
    {clGreen, u"clGreen"},
    {clOlive, u"clOlive"},
    {clNavy, u"clNavy"},
    {clPurple, u"clPurple"},
    {clTeal, u"clTeal"},
    {clGray, u"clGray"},
    {clSilver, u"clSilver"},
    {clRed, u"clRed"},
    {clLime, u"clLime"},
    {clYellow, u"clYellow"},
    {clBlue, u"clBlue"},
    {clFuchsia, u"clFuchsia"},
    {clAqua, u"clAqua"},
    {clWhite, u"clWhite"},
    {clMoneyGreen, u"clMoneyGreen"},
    {clSkyBlue, u"clSkyBlue"},
    {clCream, u"clCream"},
    {clMedGray, u"clMedGray"},
    {clNone, u"clNone"},
    {clDefault, u"clDefault"},
    {clScrollBar, u"clScrollBar", RgbColor(0xC8, 0xC8, 0xC8)},
    {clBackground, u"clBackground", RgbColor(0x00, 0x00, 0x00)},
    {clActiveCaption, u"clActiveCaption", RgbColor(0x99, 0xB4, 0xD1)},
    {clInactiveCaption, u"clInactiveCaption", RgbColor(0xBF, 0xCD, 0xDB)},
    {clMenu, u"clMenu", RgbColor(0xF0, 0xF0, 0xF0)},
    {clWindow, u"clWindow", RgbColor(0xFF, 0xFF, 0xFF)},
    {clWindowFrame, u"clWindowFrame", RgbColor(0x64, 0x64, 0x64)},
    {clMenuText, u"clMenuText", RgbColor(0x00, 0x00, 0x00)},
    {clWindowText, u"clWindowText", RgbColor(0x00, 0x00, 0x00)},
    {clCaptionText, u"clCaptionText", RgbColor(0x00, 0x00, 0x00)},
    {clActiveBorder, u"clActiveBorder", RgbColor(0xB4, 0xB4, 0xB4)},
    {clInactiveBorder, u"clInactiveBorder", RgbColor(0xF4, 0xF7, 0xFC)},
    {clAppWorkSpace, u"clAppWorkSpace", RgbColor(0xAB, 0xAB, 0xAB)},
    {clHighlight, u"clHighlight", RgbColor(0x00, 0x78, 0xD7)},
    {clHighlightText, u"clHighlightText", RgbColor(0xFF, 0xFF, 0xFF)},
    {clBtnFace, u"clBtnFace", RgbColor(0xF0, 0xF0, 0xF0)},
    {clBtnShadow, u"clBtnShadow", RgbColor(0xA0, 0xA0, 0xA0)},
    {clGrayText, u"clGrayText", RgbColor(0x6D, 0x6D, 0x6D)},
    {clBtnText, u"clBtnText", RgbColor(0x00, 0x00, 0x00)},
    {clInactiveCaptionText, u"clInactiveCaptionText", RgbColor(0x00, 0x00, 0x00)},
    {clBtnHighlight, u"clBtnHighlight", RgbColor(0xFF, 0xFF, 0xFF)},
    {cl3DDkShadow, u"cl3DDkShadow", RgbColor(0x69, 0x69, 0x69)},
    {cl3DLight, u"cl3DLight", RgbColor(0xE3, 0xE3, 0xE3)},
    {clInfoText, u"clInfoText", RgbColor(0x00, 0x00, 0x00)},
    {clInfoBk, u"clInfoBk", RgbColor(0xFF, 0xFF, 0xE1)},
    {clHotLight, u"clHotLight", RgbColor(0x00, 0x66, 0xCC)},
    {clGradientActiveCaption, u"clGradientActiveCaption", RgbColor(0xB9, 0xD1, 0xEA)},
    {clGradientInactiveCaption, u"clGradientInactiveCaption", RgbColor(0xD7, 0xE4, 0xF2)},
    {clMenuHighlight, u"clMenuHighlight", RgbColor(0x00, 0x78, 0xD7)},
    {clMenuBar, u"clMenuBar", RgbColor(0xF0, 0xF0, 0xF0)},
};

const TNamedColor* FindNamed(TColor color) {
    const auto* found = std::ranges::find(NamedColors, color, &TNamedColor::Color);
    return found == std::end(NamedColors) ? nullptr : found;
}

} // namespace

TColor ColorToRGB(TColor color) {
    if (color >= 0)
        return color;
    // Only the low byte of a system colour counts.
    const TNamedColor* named = FindNamed(TColor(clScrollBar + (color & 0xFF)));
    return named ? named->Rgb : clBlack;
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
}

TColor FromQColor(const QColor& color) {
    return RgbColor(color.red(), color.green(), color.blue());
}

QString ColorToIdent(TColor color) {
    const TNamedColor* named = FindNamed(color);
    return named ? named->Ident.toString() : QString();
}

std::optional<TColor> IdentToColor(QStringView ident) {
    for (const TNamedColor& named : NamedColors) {
        if (SameText(named.Ident, ident))
            return named.Color;
    }
    return std::nullopt;
}

QString ColorToString(TColor color) {
    const QString ident = ColorToIdent(color);
    return ident.isEmpty() ? u'$' + IntToHex(quint32(color), 8) : ident;
}

TColor StringToColor(QStringView text) {
    const auto named = IdentToColor(text);
    return named ? *named : TColor(StrToInt(text));
}
