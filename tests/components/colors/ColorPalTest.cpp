#include "components/colors/ColorPal.h"

#include "foundation/settings/QivIni.h"
#include "support/Test.h"

#include <QSignalSpy>
#include <QTest>

namespace {

void ClickCell(TColorPal& palette, int index) {
    QTest::mouseClick(&palette, Qt::LeftButton, {}, palette.CellRect(index).center());
}

} // namespace

TEST(ColorPal, ComputedPalettesHaveTheirOrder) {
    const struct {
        TQivPalette Palette;
        int Count;
        QMap<int, QString> Cells;
    } cases[] = {
        {qivPal256, 256, {{1, "000033"}, {36, "330000"}, {215, "FFFFFF"}, {218, "0D0D0D"}, {254, "F8F8F8"}}},
        {qivPalWeb216, 216, {{1, "003333"}, {6, "00FF66"}, {12, "0000FF"}, {108, "FF0000"}, {215, "00FFCC"}}},
    };
    for (const auto& [palette, count, cells] : cases) {
        const QList<TColor> colors = PaletteColors(palette);
        ASSERT_EQ(colors.size(), count);
        for (const int index : cells.keys())
            EXPECT_EQ(ColorToHtmlHex(colors[index]), cells[index]) << index;
    }
}

TEST(ColorPal, PicksCellsButNeitherLinesNorEmptyRoom) {
    TColorPal palette;
    palette.SetPalette(qivPal16);
    palette.resize(105, 80);
    ASSERT_EQ(palette.Columns(), 8);
    const QSignalSpy changes(&palette, &TColorPal::OnColorChanged);

    // The selected cell, two lines, right of the last column and below the last row.
    for (const QPoint point : {QPoint(5, 5), QPoint(13, 5), QPoint(17, 15), QPoint(100, 5), QPoint(5, 33)})
        QTest::mouseClick(&palette, Qt::LeftButton, {}, point);
    EXPECT_THAT(changes, IsEmpty());

    QTest::mousePress(&palette, Qt::LeftButton, {}, {14, 16});
    EXPECT_EQ(palette.ActiveColor(), clRed);
    QTest::mouseMove(&palette, {26, 16});
    QTest::mouseMove(&palette, {-8, 20});
    QTest::mouseRelease(&palette, Qt::LeftButton);
    EXPECT_EQ(palette.ActiveColor(), clLime);
    EXPECT_THAT(changes, SizeIs(2));
    EXPECT_EQ(palette.grab().toImage().pixelColor(25, 15), Qt::white);
}

TEST(ColorPal, AForeignColourClearsTheSelectionOnlyWhenAskedTo) {
    TColorPal palette;
    palette.SelNoneIfNotFound = false;
    palette.SetActiveColor(clRed);
    palette.SetActiveColor(clSkyBlue);
    EXPECT_EQ(palette.ActiveColor(), clRed);
    palette.SelNoneIfNotFound = true;
    palette.SetActiveColor(clSkyBlue);
    EXPECT_EQ(palette.ActiveColor(), clNone);
}

TEST(ColorPal, SavesOnlyAChangedUserPaletteAndLeavesOutItsWhiteCells) {
    const TTempDir dir;
    TQivIni ini(dir / "Settings.ini");
    TColorPal palette;
    palette.SetPalette(qivPalList);
    palette.LoadColorsCmykFloat({{1, 0, 0, 0}, {0, 0, 0, 0}});
    palette.SetPalListFillAll(true);
    palette.SaveToIni(ini, "");
    EXPECT_FALSE(ini.SectionExists("ColorPal"));

    ClickCell(palette, 2);
    palette.ReplaceColor(clRed);
    palette.SaveToIni(ini, "");
    EXPECT_THAT(ini.ReadSectionValues("ColorPal"), ElementsAre("count=256", "0=FFFF00", "2=0000FF"));

    TColorPal loaded;
    loaded.SetPalette(qivPalList);
    const QSignalSpy changes(&loaded, &TColorPal::OnColorChanged);
    loaded.LoadFormIni(ini, "");
    EXPECT_EQ(loaded.Colors(), palette.Colors());
    EXPECT_EQ(loaded.ActiveColor(), clAqua);
    EXPECT_THAT(changes, SizeIs(1));
}

TEST(ColorPal, SaysWhyAColourCannotBeReplaced) {
    const TScriptedMessages messages;
    TColorPal palette;
    palette.ReplaceColor(clRed);
    EXPECT_EQ(palette.ActiveColor(), clBlack);
    palette.SetPalette(qivPalList);
    palette.ReplaceColor(clRed);
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Nur Benutzer-Paletten"), HasText("zuerst eine Farbe")));
}
