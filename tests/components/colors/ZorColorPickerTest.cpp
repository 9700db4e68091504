#include "components/colors/ZorColorPicker.h"

#include "components/colors/ZorGraphicPanel.h"
#include "support/Test.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

TEST(Hsv, ConvertsBothWays) {
    const std::pair<TColor, THSL> cases[] = {
        {clRed, {0, 255, 255}},
        {clAqua, {180, 255, 255}},
        {clGray, {0, 0, 128}},
        {RgbColor(255, 0, 128), {330, 255, 255}},
        {RgbColor(51, 102, 153), {210, 170, 153}},
        {RgbColor(102, 153, 51), {90, 170, 153}},
    };
    for (const auto& [color, hsv] : cases) {
        EXPECT_EQ(RGBToHSV(color), hsv) << hsv.H;
        EXPECT_EQ(HSVToRGB(hsv), color) << hsv.H;
    }
    EXPECT_EQ(HSVToRGB({400, 300, 300}), clRed);
}

TEST(ZorColorPicker, TheFieldKeepsTheHueChosenOnTheBar) {
    TZorColorPicker picker;
    auto* field = picker.findChild<TZorGraphicPanel*>("pSatLum");
    const QSignalSpy changes(&picker, &TZorColorPicker::OnColorChange);
    picker.SetPickColor(clRed);
    EXPECT_EQ(field->MarkerPos(), QPoint(87, 0));

    QTest::mouseClick(picker.findChild<QWidget*>("pHue"), Qt::LeftButton, {}, {44, 4});
    EXPECT_EQ(picker.PickColor(), clAqua);
    QTest::mouseClick(field, Qt::LeftButton, {}, {200, 44});
    EXPECT_EQ(picker.PickColor(), clTeal);
    EXPECT_THAT(changes, SizeIs(2));
}

TEST(ZorColorPicker, TakesTypedValuesInEitherNotation) {
    TZorColorPicker picker;
    auto* green = picker.findChild<QLineEdit*>("eGreen");
    green->selectAll();
    QTest::keyClicks(green, "9a99\r");
    EXPECT_EQ(picker.PickColor(), RgbColor(128, 255, 0));
    EXPECT_EQ(green->text(), "255");

    picker.SetHexEdit(true);
    EXPECT_EQ(green->text(), "FF");
    green->selectAll();
    QTest::keyClicks(green, "g1a");
    EXPECT_EQ(green->text(), "1A");
    EXPECT_EQ(GreenOf(picker.PickColor()), 0x1A);
    green->selectAll();
    green->insert("1G");
    EXPECT_EQ(GreenOf(picker.PickColor()), 0);
}

TEST(ZorColorPicker, ShrinksWithoutItsEditRow) {
    TZorColorPicker picker;
    EXPECT_EQ(picker.size(), QSize(100, 130));
    picker.SetEditVisible(false);
    EXPECT_EQ(picker.size(), QSize(100, 113));
}
