#include "menu/controls/QivImage.h"
#include "foundation/graphics/Colors.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"
#include "toolkit/components/Properties.h"

#include <QPainter>

namespace {

/// Blue, with a green left half.
TPicture GreenAndBlue(QSize size) {
    QImage image = FilledImage(size, Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), Qt::green);
    return TPicture(image);
}

/// A picture control of 150 x 150 on a yellow window.
class QivImage : public testing::Test {
protected:
    QivImage() {
        Window.setPalette(QPalette(Qt::yellow, Qt::yellow));
        Window.resize(150, 150);
        Image.SetBounds(0, 0, 150, 150);
        Window.show();
    }

    void Show(const TPicture& picture, TQivPictureSize sizing) {
        Image.SetPictureOriginal(picture);
        Image.SetPictureSize(sizing);
        Image.SetStyle(isPicture);
    }

    TColor At(int x, int y) { return PixelToColor(Window.grab().toImage().pixel(x, y)); }

    QWidget Window;
    TQivImage Image{&Window};
};

} // namespace

TEST_F(QivImage, EachSizingRuleGivesItsSize) {
    struct TCase {
        TQivPictureSize Sizing;
        QSize OfLarge;
        QSize OfSmall;
    };
    for (const TCase& c : std::initializer_list<TCase>{
             {psOriginal, {300, 200}, {60, 40}},
             {psOriginalHeight, {150, 200}, {150, 40}},
             {psOriginalWidth, {300, 150}, {60, 150}},
             {psStretch, {150, 150}, {150, 150}},
             {psRatioMinimize, {150, 100}, {60, 40}},
             {psRatioMaximize, {300, 200}, {150, 100}},
             {psRatioBoth, {150, 100}, {150, 100}},
             {psTile, {150, 150}, {150, 150}},
             {psBorderTile, {150, 150}, {150, 150}},
         }) {
        SCOPED_TRACE(c.Sizing);
        Show(GreenAndBlue({300, 200}), c.Sizing);
        EXPECT_EQ(Image.Picture().Size(), c.OfLarge);
        Show(GreenAndBlue({60, 40}), c.Sizing);
        EXPECT_EQ(Image.Picture().Size(), c.OfSmall);
        Image.SetWidth(0);
        Image.SetWidth(150);
        EXPECT_EQ(Image.Picture().Size(), c.OfSmall);
    }
}

TEST_F(QivImage, TilesCentresAndFitsItself) {
    Show(GreenAndBlue({60, 40}), psTile);
    EXPECT_EQ(At(125, 145), clLime);
    Image.SetPictureSize(psBorderTile);
    Image.SetBorderLeft(30);
    EXPECT_EQ(At(125, 145), clBlue);
    Image.SetPictureSize(psRatioBoth);
    Image.SetCenter(true);
    EXPECT_EQ(At(0, 24), clYellow);
    EXPECT_EQ(At(0, 25), clLime);
    Image.SetAutoSize(true);
    EXPECT_EQ(Image.size(), QSize(150, 100));
}

TEST_F(QivImage, KeyColourIsSeeThroughWithoutAFringe) {
    Show(GreenAndBlue({6, 4}), psStretch);
    Image.SetTransparent(true);
    EXPECT_EQ(At(10, 10), clYellow);
    EXPECT_EQ(At(140, 10), clBlue);
    EXPECT_EQ(RedOf(At(75, 10)), GreenOf(At(75, 10)));

    Image.SetTransparentColor(clBlue);
    Image.SetTransparentColorUse(true);
    EXPECT_EQ(At(10, 10), clLime);
    EXPECT_EQ(At(140, 10), clYellow);
}

TEST_F(QivImage, RoundedBoxKeysItsCornersOnlyAsAGradient) {
    Image.SetGradientStyle(gsBoxRounded);
    Image.SetGradientColor1(clRed);
    Image.SetStyle(isGradient);
    EXPECT_EQ(At(0, 0), clAqua);
    Image.SetTransparent(true);
    EXPECT_EQ(At(0, 0), clYellow);
    Image.SetBounds(0, 0, 100, 100);
    EXPECT_EQ(At(99, 99), clYellow);
    EXPECT_EQ(At(90, 50), clRed);

    Show(GreenAndBlue({60, 40}), psOriginal);
    EXPECT_EQ(At(10, 10), clYellow);
}

TEST_F(QivImage, OnlyItsOwnDisablingRecolours) {
    Show(GreenAndBlue({60, 40}), psOriginal);
    Image.SetTransparent(true);
    Image.SetDisabledColor(clMaroon);
    Window.setEnabled(false);
    EXPECT_EQ(At(50, 10), clBlue);
    Image.SetEnabled(false);
    EXPECT_EQ(At(50, 10), RgbColor(192, 0, 0));
    EXPECT_EQ(At(10, 10), clYellow);
}

TEST_F(QivImage, AnimationKeepsItsSizeAndPlays) {
    Show(TPicture::FromBytes(RedThenBlueGif()), psStretch);
    EXPECT_EQ(Image.Picture().Size(), QSize(1, 1));
    EXPECT_TRUE(Eventually([&] { return At(0, 0) == clBlue; }));
    EXPECT_TRUE(Eventually([&] { return At(0, 0) == clRed; }));
    EXPECT_THROW(Image.DrawOnCanvas([](QPainter&) {}), EInvalidOperation);
}

TEST_F(QivImage, EmptyShowsNothingButTheFrameAskedFor) {
    Image.SetFrameIfNoPicture(true);
    EXPECT_EQ(At(1, 0), clYellow);
    Image.SetStyle(isPicture);
    EXPECT_EQ(At(1, 0), clBlack);
    EXPECT_EQ(At(5, 5), clYellow);
}

TEST_F(QivImage, CopyThroughAStreamLooksTheSame) {
    RegisterControlClass<TQivImage>();
    SetProperty(Image, "GradientStyle", "gsAngle");
    Image.SetGradientAngle(-400);
    Image.SetGradientSteps(7);
    Image.SetColor(clTeal);
    Image.SetPictureOriginal(GreenAndBlue({6, 4}));
    for (const TQivImageStyle style : {isGradient, isColor, isPicture}) {
        Image.SetStyle(style);
        const QString text = ComponentToText(Image);
        EXPECT_THAT(text, HasText("GradientStyle = gsAngle"));
        EXPECT_THAT(text, HasText("GradientAngle = -180"));
        const auto copy = TextToComponent(text);
        EXPECT_EQ(static_cast<TQivImage&>(*copy).Picture().Image(), Image.Picture().Image());
    }
}
