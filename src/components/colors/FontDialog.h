#pragma once

#include "foundation/settings/QivIni.h"
#include "toolkit/graphics/Font.h"

/// Asks for a font with its size, style and colour. What the user leaves alone comes back as it was, also a name
/// that is not installed or a system colour.
class TFontDialog {
public:
    /// True when the user confirmed a font, which is then in Font.
    bool Execute(QWidget* parent = nullptr);

    TFont Font;
    /// For the colour dialog behind "Weitere Farben...", which is not offered without them.
    QString IniName;
    TQivIniFormat IniFormat = sifUnicode;
};
