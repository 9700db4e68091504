#include "components/colors/ColorPickerButton.h"

#include "components/colors/ColorPopup.h"
#include "support/Test.h"

#include <QScreen>
#include <QTest>

namespace {

class ColorPickerButton : public testing::Test {
protected:
    ColorPickerButton() {
        QObject::connect(&Button, &TColorPickerButton::OnChange, [this] { Events += "change"; });
        QObject::connect(&Button, &TColorPickerButton::OnDefaultSelect, [this] { Events += "default"; });
        QObject::connect(&Button, &TColorPickerButton::OnClick, [this] {
            Events += "click";
            Button.SetSelectionColor(clSkyBlue);
        });
        Button.show();
    }

    TColorPopup& Open() {
        QTest::mouseClick(&Button, Qt::LeftButton, {}, {5, 5});
        return *Button.findChild<TColorPopup*>();
    }

    void Choose(int index) {
        TColorPopup& popup = Open();
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.Layout().RectOf(index).center());
        EXPECT_FALSE(Button.DroppedDown());
    }

    QStringList Events;
    TColorPickerButton Button;
};

} // namespace

TEST_F(ColorPickerButton, ReportsEachKindOfChoice) {
    Button.DefaultText = "&Standard";
    Button.DefaultColor = clOlive;
    Button.ShowSystemColors = true;
    Button.ColorPal = cpSwpCmyk;
    const std::tuple<int, TColor, QStringList> cases[] = {
        {3, clBlack, {"change"}},
        {10, RgbColor(0xE6, 0xFF, 0x19), {"change"}},
        {55, clBtnFace, {"change"}},
        {DefaultCell, clOlive, {"default", "change"}},
        {CustomCell, clSkyBlue, {"click", "change"}},
        {CustomCell, clSkyBlue, {"click"}},
    };
    for (const auto& [index, color, events] : cases) {
        Choose(index);
        EXPECT_EQ(Button.SelectionColor(), color) << index;
        EXPECT_EQ(std::exchange(Events, {}), events) << index;
    }
    QTest::keyClick(&Open(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Button.SelectionColor(), clOlive);
}

TEST_F(ColorPickerButton, EscapeAndAClickOutsideCancel) {
    QTest::keyClick(&Open(), Qt::Key_Escape);
    EXPECT_FALSE(Button.DroppedDown());
    QTest::mousePress(&Open(), Qt::LeftButton, {}, {-5, -5});
    EXPECT_FALSE(Button.DroppedDown());
    QTest::mouseRelease(&Button, Qt::LeftButton);
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(ColorPickerButton, WithoutItsDropDownAsksTheOwner) {
    Button.PopUpPicker = false;
    Button.findChild<QToolButton*>()->click();
    EXPECT_FALSE(Button.DroppedDown());
    EXPECT_THAT(Events, ElementsAre("click", "change"));
}

TEST_F(ColorPickerButton, FindsItsColourAmongTheCells) {
    Button.ColorPal = cpSwpCmyk;
    Button.ShowSystemColors = true;
    const TColorPopup& popup = Open();
    const std::pair<TColor, int> cases[] = {
        {clBlack, 3},     {clWindowText, 48},       {clBlue, CustomCell},        {RgbColor(45, 45, 45), CustomCell},
        {clNone, NoCell}, {clDefault, DefaultCell}, {RgbColor(1, 2, 3), NoCell},
    };
    for (const auto& [color, index] : cases) {
        Button.SetSelectionColor(color);
        EXPECT_EQ(popup.SelectedIndex(), index) << color;
    }
}

TEST_F(ColorPickerButton, TheArrowKeysLeadRoundThroughTheEntries) {
    const TColorPopupLayout both({.DefaultText = "a", .CustomText = "b"}, Button.fontMetrics());
    const TColorPopupLayout none({}, Button.fontMetrics());
    const std::array<int, 4> cases[] = {
        {7, 1, 8, 8},           {9, -8, 1, 1},           {0, -1, DefaultCell, 39},         {4, -8, DefaultCell, 39},
        {35, 8, CustomCell, 0}, {CustomCell, -1, 39, 39}, {CustomCell, 1, DefaultCell, 0}, {DefaultCell, 8, 0, 0},
    };
    for (const auto& [from, step, withBoth, withNone] : cases) {
        EXPECT_EQ(both.Neighbor(from, step), withBoth) << from;
        EXPECT_EQ(none.Neighbor(from, step), withNone) << from;
    }

    TColorPopup& popup = Open();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        QTest::keyClick(&popup, key);
    EXPECT_EQ(Button.SelectionColor(), clRed);
}

TEST_F(ColorPickerButton, TheSliderDarkensTheHoneycombAndADragOnThatChooses) {
    TColorPopup& popup = Open();
    const THoneycomb& comb = popup.Honeycomb();
    EXPECT_THAT(comb.Cells(), SizeIs(127 + 17));
    const QPoint center = comb.AreaRect(THoneycomb::haComb).center();
    const QPoint slider = comb.AreaRect(THoneycomb::haSlider).topLeft() + QPoint(5, 52);
    EXPECT_EQ(popup.HintAt(center - QPoint(0, 54)), "red: 0, green: 255, blue: 0");

    QTest::mouseClick(&popup, Qt::LeftButton, {}, slider);
    EXPECT_TRUE(Button.DroppedDown());
    EXPECT_EQ(popup.HintAt(slider), "Intensity: 50%");

    QTest::mousePress(&popup, Qt::LeftButton, {}, center + QPoint(0, 30));
    QTest::mouseMove(&popup, center);
    QTest::mouseMove(&popup, slider + QPoint(0, 30));
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, slider);
    EXPECT_EQ(Button.SelectionColor(), clGray);
    EXPECT_THAT(Events, ElementsAre("change"));
}

TEST_F(ColorPickerButton, OpensUpwardsInTheScreensLowerCorner) {
    const QRect screen = Button.screen()->availableGeometry();
    Button.move(screen.bottomRight() - QPoint(60, 40));
    const TColorPopup& popup = Open();
    EXPECT_TRUE(screen.contains(popup.geometry()));
    EXPECT_LT(popup.geometry().bottom(), Button.geometry().top());
}
