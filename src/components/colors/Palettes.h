#pragma once

#include "toolkit/graphics/Color.h"

#include <QList>

enum TQivPalette {
    qivPal8,
    qivPal16,
    qivPal256,
    qivPalWin,
    qivPalCreme,
    qivPalList,
    qivPalWeb120,
    qivPalWeb216,
    qivPalWordVista
};

/// The cells of a fixed palette, row by row. qivPalList is the user's own, and has none here.
QList<TColor> PaletteColors(TQivPalette palette);
