#include "foundation/graphics/Gradients.h"
#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Colors.h"
#include "support/Test.h"

namespace {

constexpr TColor Untouched = RgbColor(1, 254, 3);

QImage Render(const TGradient& gradient, QSize size) {
    QImage bitmap = FilledBitmap(size, Untouched);
    QPainter painter(&bitmap);
    DrawGradient(painter, bitmap.rect(), gradient);
    return bitmap;
}

QList<int> RedsOfTopRow(const QImage& bitmap) {
    QList<int> reds;
    for (int x = 0; x < bitmap.width(); ++x)
        reds.append(qRed(bitmap.pixel(x, 0)));
    return reds;
}

} // namespace

TEST(Gradients, EveryStyleCoversExactlyItsRectangle) {
    for (int style = gsHorz; style <= gsBoxRounded; ++style) {
        for (const QSize size : {QSize(37, 23), QSize(1, 1), QSize(2, 50), QSize(9, 0)}) {
            for (const quint8 steps : {0, 255}) {
                QImage bitmap = FilledBitmap({60, 60}, Untouched);
                const QRect rect({5, 7}, size);
                QPainter painter(&bitmap);
                DrawGradient(painter, rect,
                             {TQivGradientStyle(style), clRed, clBlue, clGray, clWhite, {4, 90, false}, 30, steps});
                EXPECT_EQ(BitmapToRegion(bitmap).xored(rect), QRegion()) << style << " " << size.width();
            }
        }
    }
}

TEST(Gradients, BandsAreSteppedAndNeverFewerThanFour) {
    for (const quint8 steps : {0, 2, 3})
        EXPECT_THAT(RedsOfTopRow(Render({.Style = gsVert, .Steps = steps}, {7, 2})),
                    ElementsAre(0, 0, 85, 85, 170, 170, 255));
}

TEST(Gradients, RunFromTheFirstColourToTheSecond) {
    struct TCase {
        TQivGradientStyle Style;
        int Angle;
        QPoint Dark;
        QPoint Light;
    };
    for (const auto& [style, angle, dark, light] : std::initializer_list<TCase>{
             {gsHorz, 0, {50, 0}, {50, 99}},
             {gsVert, 0, {0, 50}, {99, 50}},
             {gsCircular, 0, {0, 0}, {50, 50}},
             {gsRect, 0, {0, 50}, {50, 50}},
             {gsConic, 0, {99, 50}, {0, 50}},
             {gsAngle, 0, {0, 50}, {99, 50}},
             {gsAngle, 90, {50, 99}, {50, 0}},
             {gsAngle, -90, {50, 0}, {50, 99}},
             {gsAngle, 500, {99, 50}, {0, 50}},
             {gsAngle, 45, {0, 99}, {99, 0}},
             {gsAngle, 120, {99, 99}, {0, 0}},
             {gsAngle, -10, {0, 0}, {99, 99}},
             {gsAngle, -135, {99, 0}, {0, 99}},
             {gsBumpHorz, 0, {50, 99}, {50, 50}},
             {gsBumpVert, 0, {99, 50}, {50, 50}},
         }) {
        SCOPED_TRACE(testing::Message() << style << " " << angle);
        const QImage bitmap = Render({.Style = style, .Angle = angle}, {100, 100});
        EXPECT_LT(qRed(bitmap.pixel(dark)), 10);
        EXPECT_GT(qRed(bitmap.pixel(light)), 245);
    }
}

TEST(Gradients, ShadedPartsTakeHalvesOrTheirOwnSizes) {
    EXPECT_THAT(RedsOfTopRow(Render({.Style = gsBumpVert, .Steps = 3}, {5, 1})), ElementsAre(85, 255, 255, 85, 0));
    EXPECT_THAT(RedsOfTopRow(Render({.Style = gsBumpVert, .Tiles = {4, 4, false}, .Steps = 3}, {10, 1})),
                ElementsAre(0, 85, 170, 255, 255, 255, 255, 170, 85, 0));
}

TEST(Gradients, QuadCutsRedOffAndStopsShortOfTheFarCorners) {
    const QImage bitmap = Render({gsQuad, clBlack, clWhite, clWhite, clBlack, {2, 2}}, {4, 4});
    EXPECT_EQ(bitmap.pixel(1, 3), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap.pixel(3, 3), qRgb(127, 128, 128));
}

TEST(Gradients, RoundedBoxHasFourLikeCornersEvenWhenBlack) {
    for (const TColor color : {clBlue, clBlack}) {
        const QImage bitmap = Render({gsBoxRounded, color, clYellow}, {80, 60});
        const QRegion box = BitmapToRegion(bitmap);
        EXPECT_EQ(PixelToColor(bitmap.pixel(3, 3)), clYellow);
        EXPECT_EQ(PixelToColor(bitmap.pixel(0, 30)), ScaleColorLightness(color, 0.6));
        EXPECT_EQ(PixelToColor(bitmap.pixel(1, 30)), color);
        EXPECT_EQ(box, BitmapToRegion(bitmap.mirrored(true, true)));
    }
}
