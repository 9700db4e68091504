#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Drawing.h"
#include "foundation/graphics/IconFile.h"
#include "foundation/graphics/Pictures.h"
#include "support/Test.h"

namespace {

/// One pixel for each letter, whose code is the pixel's red channel.
QImage Letters(const QStringList& rows) {
    QImage bitmap(int(rows[0].size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, qRgb(rows[y][x].unicode(), 0, 0));
    return bitmap;
}

} // namespace

TEST(Bitmaps, NineSliceTilesEdgesAndCentre) {
    const QImage graphic = Letters({"AabBB", "LxyRr", "MzwSs", "CcdDD"});
    EXPECT_EQ(DrawTiledWithBorders(graphic, {8, 5}, {1, 1, 2, 1}, clWhite),
              Letters({"AababaBB", "LxyxyxRr", "MzwzwzSs", "LxyxyxRr", "CcdcdcDD"}));
    EXPECT_EQ(DrawTiledWithBorders(Letters({"AB", "CD"}), {3, 3}, {1, 1, 1, 1}, TColor('.')),
              Letters({"A.B", "...", "C.D"}));
    EXPECT_EQ(DrawTiledWithBorders(graphic, {5, 4}, {-3, 99, 99, -1}, clWhite), graphic);
}

TEST(Bitmaps, RegionLacksTheBottomLeftColour) {
    const QRegion region = BitmapToRegion(Letters({"....", "a.bc", ".d.."}), {10, 20});
    EXPECT_EQ(region.xored(QRegion(10, 21, 1, 1) + QRect(12, 21, 2, 1) + QRect(11, 22, 1, 1)), QRegion());
    EXPECT_TRUE(BitmapToRegion({}).isEmpty());
}

TEST(Bitmaps, RecolouringKeepsLightnessKeyAndAlpha) {
    QImage bitmap(3, 1, QImage::Format_ARGB32);
    bitmap.setPixel(0, 0, qRgba(0, 128, 0, 77));
    bitmap.setPixel(1, 0, qRgb(255, 0, 255));
    bitmap.setPixel(2, 0, qRgb(255, 255, 255));
    QImage blended = bitmap;
    ColorizeBitmap(bitmap, clRed, clNone, clFuchsia);
    EXPECT_EQ(bitmap.pixel(0, 0), qRgba(128, 0, 0, 77));
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(255, 0, 255));
    EXPECT_EQ(bitmap.pixel(2, 0), qRgb(255, 255, 255));
    ColorizeBitmap(blended, clRed, clBlack, clNone);
    EXPECT_EQ(blended.pixel(1, 0), qRgb(128, 0, 0));
}

TEST(Bitmaps, BrighteningAndDarkeningStopAtTheLimits) {
    QImage bitmap = FilledBitmap({1, 1}, RgbColor(10, 100, 250));
    BrightenBitmap(bitmap, -5);
    BrightenBitmap(bitmap, 10);
    DarkenBitmap(bitmap, 30);
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(0, 80, 225));
}

TEST(Bitmaps, AverageTakesOnlyPixelsInside) {
    const QImage bitmap = Letters({"adz"});
    EXPECT_EQ(AverageColor(bitmap, QRect(QPoint(-5, -5), QPoint(1, 9))), TColor('b'));
    EXPECT_EQ(AverageColor(bitmap, QRect(9, 0, 2, 2)), clBlack);
}

TEST(Bitmaps, FittingKeepsProportionsAndFollowsItsRule) {
    const QSize box(50, 50);
    EXPECT_EQ(FitSizeToBox({200, 100}, box, {.Shrink = true}), QSize(50, 25));
    EXPECT_EQ(FitSizeToBox({20, 10}, box, {.Shrink = true}), QSize(20, 10));
    EXPECT_EQ(FitSizeToBox({10, 20}, box, {.Enlarge = true}), QSize(25, 50));
    EXPECT_EQ(FitSizeToBox({200, 10}, box, {.Enlarge = true}), QSize(200, 10));
    EXPECT_EQ(FitSizeToBox({200, 100}, box, {}), QSize(200, 100));
    EXPECT_EQ(FitSizeToBox({0, 100}, box, {true, true}), std::nullopt);
}

TEST(Bitmaps, TintedListKeepsItsMasks) {
    TImageList images({2, 1});
    images.AddMasked(Letters({"ab"}), TColor('a'));
    const QImage tinted = MakeTintedImageList(images, clBlue).Image(0);
    EXPECT_EQ(qAlpha(tinted.pixel(0, 0)), 0);
    EXPECT_EQ(PixelToColor(tinted.pixel(1, 0)), BlendColors(RgbColor(0, 0, 'b'), clBtnFace, 50));
    EXPECT_EQ(GetImageListBitmap(images, 0, TColor('.')), Letters({".b"}));
}

TEST(IconFile, EachDepthReadsBackWithItsMask) {
    const QImage source = Letters({"ab", "cb"});
    const QImage twoColors =
        Letters({"ab", "bb"}).convertToFormat(QImage::Format_Mono, {qRgb('a', 0, 0), qRgb('b', 0, 0)});
    QImage manyColors = source.convertToFormat(QImage::Format_Indexed8);
    manyColors.setColorCount(200);
    const TTempDir dir;
    for (const auto& [bitmap, format, side, bottomLeft, fileSize] :
         {std::tuple{twoColors, pf4bit, 16, 'b', 318},
          {source.convertToFormat(QImage::Format_Indexed8), pf8bit, 32, 'c', 2238},
          {manyColors, pf8bit, 32, 'c', 2238},
          {source, pf24bit, 32, 'c', 3262}}) {
        SCOPED_TRACE(bitmap.colorCount());
        EXPECT_EQ(SaveBitmapAsIcon(bitmap, dir / "a.ico", QPoint(0, 0)), format);
        EXPECT_THAT(dir.Read("a.ico"), SizeIs(fileSize));
        const QImage icon = TPicture::FromFile(dir / "a.ico").Image();
        ASSERT_EQ(icon.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(icon.pixel(side / 2 - 1, 1)), 0);
        EXPECT_EQ(icon.pixel(side / 2, 1), qRgb('b', 0, 0));
        EXPECT_EQ(icon.pixel(0, side - 1), qRgb(bottomLeft, 0, 0));
    }
}

TEST(Drawing, GripIsACentredRowOfEmbossedDots) {
    QImage bitmap = FilledBitmap({20, 5}, clRed);
    QPainter painter(&bitmap);
    DrawSplitterGripHorz(painter, bitmap.size(), 15);
    EXPECT_TRUE(BitmapToRegion(bitmap).isEmpty());
    DrawSplitterGripHorz(painter, bitmap.size(), 40);
    EXPECT_EQ(BitmapToRegion(bitmap).boundingRect(), QRect(10, 2, 6, 2));
    EXPECT_EQ(bitmap.pixel(14, 2), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(15, 3), qRgb(255, 255, 255));
}

TEST(Drawing, RubberBandErasesItself) {
    QImage bitmap = FilledBitmap({20, 20}, clRed);
    QPainter painter(&bitmap);
    DrawFocusRectPoints(painter, {12, 3}, {4, 9});
    EXPECT_EQ(BitmapToRegion(bitmap).boundingRect(), QRect(QPoint(4, 3), QPoint(12, 9)));
    DrawFocusRectPoints(painter, {4, 3}, {12, 9});
    EXPECT_EQ(bitmap, FilledBitmap({20, 20}, clRed));
}

TEST(Drawing, LineWidthLeavesOutAcceleratorMarks) {
    EXPECT_EQ(MaxLineWidth("a<BR>&Tee && Co<br>b", "<br>", {}, true), MaxTextWidth({"Tee & Co"}, {}));
    EXPECT_EQ(MaxLineWidth("", "|", {}, false), 0);
}
