#pragma once

#include <QColor>
#include <QMetaType>

#include <optional>

/// A colour as it is stored: $00BBGGRR, or a negative number that names a system colour.
enum TColor : qint32 {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,
    clMoneyGreen = 0xC0DCC0,
    clSkyBlue = 0xF0CAA6,
    clCream = 0xF0FBFF,
    clMedGray = 0xA4A0A0,

    clNone = 0x1FFFFFFF,
    clDefault = 0x20000000,

    clScrollBar = qint32(0xFF000000),
    clBackground,
    clActiveCaption,
    clInactiveCaption,
    clMenu,
    clWindow,
    clWindowFrame,
    clMenuText,
    clWindowText,
    clCaptionText,
    clActiveBorder,
    clInactiveBorder,
    clAppWorkSpace,
    clHighlight,
    clHighlightText,
    clBtnFace,
    clBtnShadow,
    clGrayText,
    clBtnText,
    clInactiveCaptionText,
    clBtnHighlight,
    cl3DDkShadow,
    cl3DLight,
    clInfoText,
    clInfoBk,
    clHotLight = clScrollBar + 26,
    clGradientActiveCaption,
    clGradientInactiveCaption,
    clMenuHighlight,
    clMenuBar,
};
Q_DECLARE_METATYPE(TColor)

constexpr TColor RgbColor(int red, int green, int blue) {
    return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// Resolves a system colour through one fixed table, so that a menu looks the same everywhere.
TColor ColorToRGB(TColor color);

/// The channels of the resolved colour.
inline int RedOf(TColor color) {
    return ColorToRGB(color) & 0xFF;
}
inline int GreenOf(TColor color) {
    return ColorToRGB(color) >> 8 & 0xFF;
}
inline int BlueOf(TColor color) {
    return ColorToRGB(color) >> 16 & 0xFF;
}

/// Always opaque: a caller that gives clNone a meaning tests for it first.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

/// "clRed"; empty for a colour without a name.
QString ColorToIdent(TColor color);
std::optional<TColor> IdentToColor(QStringView ident);

/// The name, or else "$00BBGGRR".
QString ColorToString(TColor color);

/// Takes a name or a number; throws EConvertError.
TColor StringToColor(QStringView text);
