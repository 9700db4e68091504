#include "foundation/graphics/Colors.h"
#include "foundation/graphics/HSLUtils.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

TEST(Hsl, ConvertsOnTheDialogScale) {
    EXPECT_EQ(HSLRangeToRGB({160, 0, 120}), clGray);
    EXPECT_EQ(RGBToHSLRange(clRed), (THslRange{0, 240, 120}));
    EXPECT_EQ(RGBToHSLRange(clNavy), (THslRange{159, 240, 60}));
    EXPECT_EQ(RGBToHSLRange(clFuchsia), (THslRange{199, 240, 120}));
    EXPECT_EQ(HSLToRGB({0.3, 1, 7}), clWhite);
}

TEST(Hsl, AndCmykGiveEveryColourBack) {
    for (int value = 0; value <= clWhite; value += 4099) {
        const auto color = TColor(value);
        ASSERT_EQ(HSLToRGB(RGBToHSL(color)), color);
        ASSERT_EQ(CMYKToRGB(ColorToCMYK(color)), color);
    }
}

TEST(Colors, CmykMovesTheCommonPartToBlack) {
    EXPECT_EQ(ColorToCMYK(clRed), (TCMYK{0, 255, 255, 0}));
    EXPECT_EQ(ColorToCMYK(clBlack), (TCMYK{0, 0, 0, 255}));
    EXPECT_EQ(CMYKToRGB({200, 0, 50, 100}), RgbColor(0, 155, 105));
    EXPECT_EQ(CMYKFloatToRGB({0.9, 0, 0.25, 0.25}), RgbColor(0, 191, 128));
}

TEST(Colors, HexTextHasTwoOrders) {
    EXPECT_EQ(ColorToHtmlHex(clRed), "FF0000");
    EXPECT_EQ(ColorToHex(clRed), "0000FF");
    EXPECT_EQ(ColorToHex(clBtnFace), "F0F0F0");
    EXPECT_EQ(HtmlHexToColor(u"ff0000 and more", clNone), clRed);
    EXPECT_EQ(HexToColor(u"FF0000", clNone), clBlue);
    for (const QString text : {"", "FF000", "#FF000", "0x1234", "-12345", " 12345", "12345G"})
        EXPECT_EQ(HtmlHexToColor(text, clNone), clNone) << text;
}

TEST(Colors, BlendingRoundsHalvesToEvenAndChecksThePercentage) {
    EXPECT_EQ(BlendColors(RgbColor(1, 3, 255), clBlack, 50), RgbColor(0, 2, 128));
    EXPECT_EQ(BlendColors(clRed, clBtnFace, 0), RgbColor(240, 240, 240));
    EXPECT_THAT([] { BlendColors(clRed, clBlue, 101); },
                testing::ThrowsMessage<EConvertError>(testing::HasSubstr("Color1Percent 101 muss")));
}

TEST(Colors, DerivedColoursStayInRange) {
    EXPECT_EQ(ShiftColor(RgbColor(10, 100, 250), -20), RgbColor(0, 80, 230));
    EXPECT_EQ(ShiftColor(RgbColor(10, 100, 250), 20), RgbColor(30, 120, 255));
    EXPECT_EQ(ScaleColorLightness(clRed, 0.5), RgbColor(128, 0, 0));
    EXPECT_EQ(InvertColor(clBtnFace), RgbColor(15, 15, 15));
    EXPECT_EQ(InvertColor2(clBtnFace), RgbColor(15, 15, 15));
    EXPECT_EQ(ColorToPixel24(clBtnFace), qRgb(240, 240, 240));
    EXPECT_EQ(ColorToPixel24Dlg(RgbColor(1, 2, 3)), qRgb(1, 2, 3));
    EXPECT_EQ(DisabledGrayOf(clWhite), RgbColor(223, 223, 223));
    EXPECT_EQ(DisabledGrayOf(clBlack), RgbColor(96, 96, 96));
    EXPECT_EQ(ColorFromNumber(-5), clBlack);
    EXPECT_EQ(FindUnusedColor({TColor(1), clWindowText}), TColor(2));
    EXPECT_EQ(FindUnusedColor({clWhite, clRed}), clBlack);
}
