#include "components/colors/PickerColors.h"

#include "foundation/graphics/Colors.h"

namespace {

/// One place of the grid, in both palettes.
struct TGridCell {
    QRgb Office;
    const char* Name;
    TCMYKfloat Cmyk;
};

constexpr TGridCell GridCells[GridCellCount] = {
    {0x000000, "Black", {1.00, 0.00, 0.00, 0.00}},
    {0x993300, "Brown", {0.00, 1.00, 0.00, 0.00}},
    {0x333300, "Olive Green", {0.00, 0.00, 1.00, 0.00}},
    {0x003300, "Dark Green", {0.00, 0.00, 0.00, 1.00}},
    {0x003366, "Dark Teal", {0.00, 0.00, 0.00, 0.00}},
    {0x000080, "Dark blue", {0.00, 0.00, 0.00, 0.20}},
    {0x333399, "Indigo", {0.00, 0.00, 0.00, 0.40}},
    {0x333333, "Gray-80%", {0.00, 0.00, 0.00, 0.60}},
    {0x800000, "Dark Red", {0.00, 0.00, 0.00, 0.80}},
    {0xFF6600, "Orange", {0.00, 0.00, 0.33, 0.00}},
    {0x808000, "Dark Yellow", {0.10, 0.00, 0.90, 0.00}},
    {0x008000, "Green", {0.05, 0.07, 0.80, 0.00}},
    {0x008080, "Teal", {0.00, 0.20, 1.00, 0.00}},
    {0x0000FF, "Blue", {0.00, 0.50, 1.00, 0.00}},
    {0x666699, "Blue-Gray", {0.00, 0.40, 0.66, 0.00}},
    {0x808080, "Gray-50%", {0.00, 0.10, 0.34, 0.00}},
    {0xFF0000, "Red", {0.00, 0.20, 0.33, 0.00}},
    {0xFF9900, "Light Orange", {0.11, 0.22, 0.28, 0.00}},
    {0x99CC00, "Lime", {0.00, 0.80, 1.00, 0.00}},
    {0x339966, "Sea Green", {0.00, 1.00, 1.00, 0.00}},
    {0x33CCCC, "Aqua", {0.20, 1.00, 1.00, 0.00}},
    {0x3366FF, "Light Blue", {0.30, 0.00, 1.00, 0.00}},
    {0x800080, "Violet", {0.50, 0.00, 1.00, 0.00}},
    {0x969696, "Grey-40%", {0.75, 0.05, 1.00, 0.00}},
    {0xFF00FF, "Pink", {0.92, 0.05, 1.00, 0.25}},
    {0xFFCC00, "Gold", {1.00, 0.75, 0.00, 0.15}},
    {0xFFFF00, "Yellow", {1.00, 0.90, 0.10, 0.00}},
    {0x00FF00, "Bright Green", {0.80, 0.15, 0.10, 0.40}},
    {0x00FFFF, "Turquoise", {0.65, 0.00, 0.55, 0.00}},
    {0x00CCFF, "Sky Blue", {1.00, 0.00, 0.40, 0.00}},
    {0x993366, "Plum", {1.00, 0.30, 0.00, 0.10}},
    {0xC0C0C0, "Gray-25%", {0.85, 0.00, 0.20, 0.00}},
    {0xFF99CC, "Rose", {0.80, 0.00, 0.40, 0.00}},
    {0xFFCC99, "Tan", {0.33, 0.00, 0.00, 0.00}},
    {0xFFFF99, "Light Yellow", {0.75, 0.14, 0.20, 0.18}},
    {0xCCFFCC, "Light Green", {0.80, 0.87, 0.00, 0.05}},
    {0xCCFFFF, "Light Turquoise", {0.30, 0.40, 0.00, 0.00}},
    {0x99CCFF, "Pale Blue", {0.00, 0.66, 0.00, 0.00}},
    {0xCC99FF, "Lavender", {0.00, 0.33, 0.00, 0.00}},
    {0xFFFFFF, "White", {0.05, 0.70, 1.00, 0.35}},
};

constexpr const char* SystemColorNames[SystemCellCount] = {
    "system color: scroll bar",
    "system color: background",
    "system color: active caption",
    "system color: inactive caption",
    "system color: menu",
    "system color: window",
    "system color: window frame",
    "system color: menu text",
    "system color: window text",
    "system color: caption text",
    "system color: active border",
    "system color: inactive border",
    "system color: application workspace",
    "system color: highlight",
    "system color: highlight text",
    "system color: button face",
    "system color: button shadow",
    "system color: gray text",
    "system color: button text",
    "system color: inactive caption text",
    "system color: button highlight",
    "system color: 3D dark shadow",
    "system color: 3D light",
    "system color: info text",
    "system color: info background",
};

} // namespace

TColor PickerCellColor(TCpbColorPal palette, int index) {
    if (index >= GridCellCount)
        return TColor(clScrollBar + (index - GridCellCount));
    return palette == cpOffice ? PixelToColor(GridCells[index].Office) : CMYKFloatToRGB(GridCells[index].Cmyk);
}

QString PickerCellName(TCpbColorPal palette, int index) {
    if (index >= GridCellCount)
        return SystemColorNames[index - GridCellCount];
    return palette == cpOffice ? GridCells[index].Name : "";
}
