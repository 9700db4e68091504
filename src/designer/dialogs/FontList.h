#pragma once

#include "foundation/system/WindowsVersion.h"
#include "platform/FontTechnology.h"

#include <QStringList>

enum TFontType { ftTrueType, ftOpenType, ftType1, ftBitmap, ftPrinter };

/// What the font list says about a font besides its name.
struct TQivFontInfo2 {
    TFontType FontType = ftTrueType;
    /// The first and the last Windows that come with the font.
    TWindowsVersion WinVerFrom = wvUnknown;
    TWindowsVersion WinVerTo = wvUnknown;
};

/// The installed fonts that an author can choose.
QStringList ScreenFontNames();

/// The type that the font list shows for the way the system draws a font; it never says OpenType.
TFontType FontTypeOf(TFontTechnology technology);

/// Asking for a font's type makes the system open it, so a list asks only for the lines that it draws.
TQivFontInfo2 GetFontInfo(const QString& fontName, bool withWinVersions = true);
