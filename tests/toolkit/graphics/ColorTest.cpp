#include "toolkit/graphics/Color.h"

#include "support/Test.h"

TEST(Color, KeepsItsStoredFormAndResolvesOnlyForDrawing) {
    for (const TColor color : {clBtnFace, clNone, clRed, RgbColor(1, 2, 3)})
        EXPECT_EQ(StringToColor(ColorToString(color)), color);
    EXPECT_EQ(ColorToString(RgbColor(1, 2, 3)), "$00030201");
    EXPECT_EQ(quint32(clBtnFace), 0xFF00000F);
    EXPECT_EQ(ToQColor(clBtnFace), QColor(0xF0, 0xF0, 0xF0));
}
