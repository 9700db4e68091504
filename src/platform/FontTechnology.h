#pragma once

class QString;

/// How the system draws a font, in the terms of Windows' text metrics.
struct TFontTechnology {
    /// The glyphs are outlines, not pictures.
    bool Vector = false;
    /// Windows marks the fonts that a printer's driver could draw, which are the PostScript ones.
    bool Device = false;
};

/// Opening the font's file is what it costs, so ask only for the fonts shown.
TFontTechnology FontTechnology(const QString& family);
