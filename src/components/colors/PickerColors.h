#pragma once

#include "toolkit/graphics/Color.h"

// The cells of a colour button's drop-down. They count from 0: first the grid, then the system colours.

enum TCpbColorPal { cpOffice, cpSwpCmyk };

inline constexpr int GridCellCount = 40;
inline constexpr int SystemCellCount = 25;

inline constexpr int NoCell = -1;
/// The link to the owner's dialog; as a selection it stands for a colour of the honeycomb.
inline constexpr int CustomCell = -2;
inline constexpr int DefaultCell = -3;

TColor PickerCellColor(TCpbColorPal palette, int index);
/// The CMYK colours have no names.
QString PickerCellName(TCpbColorPal palette, int index);
