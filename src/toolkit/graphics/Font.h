#pragma once

#include "toolkit/graphics/Color.h"

#include <QFont>
#include <QObject>

/// A font as it is stored. A name that is not installed is kept, and substituted only for drawing.
struct TFont {
    Q_GADGET
    Q_PROPERTY(TFontCharset Charset MEMBER Charset)
    Q_PROPERTY(TColor Color MEMBER Color)
    Q_PROPERTY(int Height MEMBER Height)
    Q_PROPERTY(QString Name MEMBER Name)
    // Qualified, since moc writes broken code for a MEMBER whose type it knows as a flag.
    Q_PROPERTY(TFont::TFontStyles Style MEMBER Style)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)

public:
    enum TFontStyle { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
    Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
    Q_FLAG(TFontStyles)

    /// Only carried along: text is always drawn as Unicode.
    enum TFontCharset {
        ANSI_CHARSET = 0,
        DEFAULT_CHARSET = 1,
        SYMBOL_CHARSET = 2,
        MAC_CHARSET = 77,
        SHIFTJIS_CHARSET = 128,
        HANGEUL_CHARSET = 129,
        JOHAB_CHARSET = 130,
        GB2312_CHARSET = 134,
        CHINESEBIG5_CHARSET = 136,
        GREEK_CHARSET = 161,
        TURKISH_CHARSET = 162,
        VIETNAMESE_CHARSET = 163,
        HEBREW_CHARSET = 177,
        ARABIC_CHARSET = 178,
        BALTIC_CHARSET = 186,
        RUSSIAN_CHARSET = 204,
        THAI_CHARSET = 222,
        EASTEUROPE_CHARSET = 238,
        OEM_CHARSET = 255
    };
    Q_ENUM(TFontCharset)

    TFont() = default;
    TFont(const QString& name, int size, TColor color = clWindowText, TFontStyles style = {});
    static TFont FromQFont(const QFont& font, TColor color = clWindowText);

    /// In points at 96 dpi.
    int Size() const;
    void SetSize(int points);

    /// Sized in pixels, so that a menu has the same geometry on every screen.
    QFont ToQFont() const;

    bool operator==(const TFont&) const = default;

    TFontCharset Charset = DEFAULT_CHARSET;
    TColor Color = clWindowText;
    /// In pixels: of the em when negative, of the whole line when positive.
    int Height = -11;
    QString Name = QStringLiteral("Tahoma");
    TFontStyles Style;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TFont::TFontStyles)

using TFontStyles = TFont::TFontStyles;
using enum TFont::TFontStyle;

/// Left to itself, a system without the usual dialog fonts picks a face so much wider that captions are cut off.
/// The substitutes hold for formatted text too, so that it matches the captions around it.
void InstallFontSubstitutes();
