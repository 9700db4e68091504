#include "components/choosers/Lanczos.h"

#include "support/Pictures.h"
#include "support/Test.h"

TEST(Lanczos, KeepsAFlatColorAtAnySize) {
    const QColor color(10, 200, 255);
    for (const QSize size : {QSize(1, 1), QSize(7, 40), QSize(100, 3)})
        EXPECT_EQ(ResampleLanczos3(FilledImage({31, 17}, color), size), FilledImage(size, color));
    EXPECT_TRUE(ResampleLanczos3({}, {4, 4}).isNull());
    EXPECT_TRUE(ResampleLanczos3(FilledImage({4, 4}, color), {0, 4}).isNull());
}

TEST(Lanczos, AveragesFineStripesWhenShrinking) {
    QImage stripes = FilledImage({64, 2}, Qt::black);
    for (int x = 0; x < stripes.width(); x += 2)
        stripes.setPixelColor(x, 1, Qt::white);
    const QImage shrunk = ResampleLanczos3(stripes, {16, 2});
    EXPECT_EQ(qRed(shrunk.pixel(8, 0)), 0);
    EXPECT_NEAR(qRed(shrunk.pixel(8, 1)), 128, 1);
}

TEST(Lanczos, EnlargesAPointToTheKernel) {
    QImage point = FilledImage({13, 1}, QColor(100, 100, 100));
    point.setPixel(6, 0, qRgb(200, 200, 200));
    const QImage wide = ResampleLanczos3(point, {39, 1});
    // The point itself, the zero one pixel away, the negative lobe and the second positive one.
    for (const auto& [x, level] : {std::pair(19, 200), {22, 100}, {23, 85}, {15, 85}, {26, 103}})
        EXPECT_NEAR(qRed(wide.pixel(x, 0)), level, 1) << x;
}
