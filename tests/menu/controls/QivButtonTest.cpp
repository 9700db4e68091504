#include "menu/controls/QivButton.h"
#include "foundation/graphics/Colors.h"
#include "menu/controls/ControlDrawing.h"
#include "support/Clips.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/components/ComponentStream.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

TColor PixelOf(QWidget& widget, int x, int y) {
    return PixelToColor(widget.grab().toImage().pixel(x, y));
}

/// The smallest rectangle around all pixels of a colour.
QRect BoundsOf(QWidget& widget, TColor color) {
    const QImage image = widget.grab().toImage();
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PixelToColor(image.pixel(x, y)) == color)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

TPicture Solid(QSize size, TColor color) {
    return TPicture(FilledImage(size, ToQColor(color)));
}

void MoveMouse(QWidget& widget, QPoint position, Qt::MouseButtons buttons = {}) {
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, buttons, {});
    QApplication::sendEvent(&widget, &move);
}

/// An active window whose edit field has the focus, with two buttons.
class QivButton : public testing::Test {
protected:
    void SetUp() override {
        Window.resize(300, 200);
        Edit.move(150, 150);
        Other.move(150, 100);
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
        Edit.setFocus();
        MoveMouse(Button, Outside);
    }

    static constexpr QPoint Inside{10, 10};
    static constexpr QPoint Outside{-5, -5};
    QDialog Window;
    QLineEdit Edit{&Window};
    TQivButton Button{&Window};
    TQivButton Other{&Window};
    QSignalSpy Clicks{&Button, &TControl::OnClick};
};

} // namespace

TEST(BandedGradient, HasExactBandsInEveryDirection) {
    QImage bitmap;
    FillGradientBitmap({6, 1}, {clBlack, TColor(5), 3, gdLeftToRight}, bitmap);
    const auto reds = [&] {
        QList<int> result;
        for (int i = 0; i < 6; ++i)
            result.append(qRed(bitmap.width() > 1 ? bitmap.pixel(i, 0) : bitmap.pixel(0, i)));
        return result;
    };
    EXPECT_THAT(reds(), ElementsAre(0, 0, 2, 2, 5, 5));
    FillGradientBitmap({1, 6}, {clBlack, clRed, 0, gdBottomToTop}, bitmap);
    EXPECT_THAT(reds(), ElementsAre(255, 255, 255, 0, 0, 0));
    FillGradientBitmap({0, 9}, {}, bitmap);
    EXPECT_EQ(bitmap.size(), QSize(1, 6));

    FillGradientBitmap({40, 200}, {clBlack, clRed, 2, gdTopToBottom, true}, bitmap);
    EXPECT_EQ(qRed(bitmap.pixel(7, 100)), 0);
    EXPECT_NE(bitmap.copy(0, 0, 1, 200), bitmap.copy(1, 0, 1, 200));
    EXPECT_EQ(bitmap.copy(0, 0, 16, 200), bitmap.copy(16, 0, 16, 200));
}

TEST_F(QivButton, LookFollowsAPressThatIsDraggedOutAndBack) {
    Button.SetStyle(btsColor);
    const auto face = [&] { return PixelOf(Button, 30, 12); };
    EXPECT_EQ(face(), Button.ColorUp());
    MoveMouse(Button, Inside);
    EXPECT_EQ(face(), Button.ColorMouseMove());
    QTest::mousePress(&Button, Qt::LeftButton);
    EXPECT_EQ(face(), Button.ColorDown());
    EXPECT_EQ(Button.ButtonState(), bsUp);
    MoveMouse(Button, Outside, Qt::LeftButton);
    EXPECT_EQ(face(), Button.ColorFocus());
    QTest::mouseRelease(&Button, Qt::LeftButton, {}, Outside);
    EXPECT_FALSE(Button.DrawState().testFlag(dsSelected));
    EXPECT_EQ(Clicks.count(), 0);

    QTest::mouseClick(&Button, Qt::LeftButton);
    EXPECT_EQ(Clicks.count(), 1);
}

TEST_F(QivButton, KeysClickIt) {
    const auto clicksOn = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        Clicks.clear();
        QTest::keyClick(Window.windowHandle(), key, modifiers);
        return Clicks.count();
    };
    Button.SetCaption("&Start");
    EXPECT_EQ(clicksOn(Qt::Key_S), 0);
    EXPECT_EQ(clicksOn(Qt::Key_S, Qt::AltModifier), 1);
    EXPECT_EQ(clicksOn(Qt::Key_Return), 0);

    Button.SetDefault(true);
    Button.SetCancel(true);
    EXPECT_EQ(Button.Look(), lookFocus);
    EXPECT_EQ(clicksOn(Qt::Key_Return), 1);
    EXPECT_EQ(clicksOn(Qt::Key_Escape), 1);
    Other.setFocus();
    EXPECT_EQ(Button.Look(), lookUp);
    EXPECT_EQ(clicksOn(Qt::Key_Return), 0);

    Button.setFocus();
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_Space, Qt::Key_Return})
        EXPECT_EQ(clicksOn(key), 1) << key;
    QTest::keyPress(&Button, Qt::Key_Space);
    EXPECT_EQ(Button.Look(), lookDown);
    EXPECT_EQ(clicksOn(Qt::Key_X), 1);
    EXPECT_EQ(Button.Look(), lookFocus);
}

TEST_F(QivButton, FollowsItsActionAndEndsTheDialog) {
    QAction action(QPixmap::fromImage(FilledImage({16, 16}, Qt::red)), "Los");
    QSignalSpy triggers(&action, &QAction::triggered);
    Button.SetGlyphTransparent(false);
    Button.SetAction(&action);
    EXPECT_EQ(Button.Caption(), "Los");
    EXPECT_EQ(BoundsOf(Button, clRed).size(), QSize(16, 16));

    Button.SetHideDisabled(true);
    action.setEnabled(false);
    EXPECT_FALSE(Button.isVisible());
    action.setEnabled(true);
    EXPECT_TRUE(Button.isVisible());

    Button.SetModalResult(mrYes);
    Button.Click();
    EXPECT_EQ(triggers.count(), 1);
    EXPECT_EQ(Window.result(), mrYes);
}

TEST_F(QivButton, BordersAndRingLieOnTheirPixels) {
    Button.SetGradientQuality(bqLow);
    Button.SetColor(clWhite);
    EXPECT_FALSE(Button.mask().contains(QPoint(74, 24)));
    EXPECT_EQ(PixelOf(Button, 1, 1), clBlack);
    EXPECT_EQ(PixelOf(Button, 73, 24), clGray);
    EXPECT_EQ(PixelOf(Button, 30, 23), Button.ColorUp());
    MoveMouse(Button, Inside);
    EXPECT_EQ(PixelOf(Button, 30, 22), Button.ColorMouseMove());
    EXPECT_EQ(PixelOf(Button, 30, 3), BlendColors(Button.ColorUp(), clWhite, 30));

    Button.SetStyle(btsColor);
    EXPECT_TRUE(Button.mask().isEmpty());
    Button.SetShape(sfmRect);
    Button.SetBorderStyle(bds3D);
    Button.SetBorderHover(true);
    Button.SetBorderColorLight(clYellow);
    Button.SetBorderColorDarkShadow(clNavy);
    EXPECT_EQ(BoundsOf(Button, clYellow), QRect(0, 0, 74, 24));
    EXPECT_EQ(BoundsOf(Button, BlendColors(clNavy, Button.ColorMouseMove(), 50)), QRect(1, 1, 73, 23));
    MoveMouse(Button, Outside);
    EXPECT_EQ(PixelOf(Button, 0, 0), Button.ColorUp());
}

TEST_F(QivButton, PictureDictatesSizeShapeAndDerivedFaces) {
    QImage image = FilledImage({40, 20}, QColor(100, 100, 100));
    image.setPixelColor(0, 19, Qt::magenta);
    image.setPixelColor(20, 10, Qt::magenta);
    Button.SetImageUp(TPicture(image));
    Button.SetStyle(btsImage);
    Button.SetWidth(200);
    EXPECT_EQ(Button.size(), QSize(42, 22));
    Button.SetBorderStyle(bdsNone);
    EXPECT_EQ(Window.childAt(20, 10), nullptr);
    EXPECT_EQ(Window.childAt(21, 10), &Button);

    MoveMouse(Button, Inside);
    EXPECT_EQ(RedOf(PixelOf(Button, 5, 5)), 100);
    Button.SetAutoMouseMove(true);
    EXPECT_EQ(RedOf(PixelOf(Button, 5, 5)), 150);
    Button.SetImageDisabled(Solid({40, 20}, clLime));
    Button.SetEnabled(false);
    EXPECT_EQ(PixelOf(Button, 5, 5), clLime);
    Button.SetAutoDisable(true);
    EXPECT_EQ(RedOf(PixelOf(Button, 5, 5)), 50);
}

TEST_F(QivButton, TiledPictureButtonKeepsItsSizeThroughAStream) {
    Button.SetImageTile(true);
    Button.SetStyle(btsImage);
    Button.SetImageUp(Solid({9, 9}, clBlue));
    Button.SetFont2Down(TFont("Arial", 20, clRed, fsBold));
    Button.SetBounds(1, 2, 120, 60);

    RegisterControlClass<TQivButton>();
    TControl* copy = CloneComponent(Button, nullptr, &Window);
    EXPECT_EQ(copy->geometry(), QRect(1, 2, 120, 60));
    EXPECT_EQ(copy->grab().toImage(), Button.grab().toImage());
    EXPECT_EQ(dynamic_cast<TQivButton&>(*copy).Font2Down(), Button.Font2Down());
}

TEST_F(QivButton, GlyphLiesBesideTheCaptionsAndMovesWhenPressed) {
    Button.SetBounds(0, 0, 100, 60);
    Button.SetGlyphTransparent(false);
    Button.SetGlyph(Solid({10, 10}, clRed));
    EXPECT_EQ(BoundsOf(Button, clRed), QRect(45, 25, 10, 10));

    Button.SetCaption2("Text");
    Button.SetAlignmentH(taLeftJustify);
    Button.SetAlignmentV(taBottom);
    EXPECT_EQ(BoundsOf(Button, clRed).topLeft(), QPoint(4, 46));
    Button.SetGlyphLayout(blGlyphRight);
    Button.SetAlignmentH(taRightJustify);
    Button.SetContentBorderUse(true);
    Button.SetContentBorderRight(20);
    EXPECT_EQ(BoundsOf(Button, clRed).topLeft(), QPoint(66, 46));
    QTest::mousePress(&Button, Qt::LeftButton);
    EXPECT_EQ(BoundsOf(Button, clRed).topLeft(), QPoint(67, 47));
    QTest::mouseRelease(&Button, Qt::LeftButton);
}

TEST_F(QivButton, DisabledButtonShowsANewGlyphAndColour) {
    QImage glyph = FilledImage({10, 10}, Qt::black);
    glyph.setPixelColor(0, 9, Qt::white);
    Button.SetGlyph(TPicture(glyph));
    Button.SetGradientQuality(bqLow);
    Button.SetColorDisabled(clSilver);
    Button.SetEnabled(false);
    const TColor gray = PixelOf(Button, 37, 12);
    EXPECT_EQ(gray, BlendColors(clBlack, BlendColors(clSilver, clWhite, 50), 50));
    EXPECT_EQ(PixelOf(Button, 10, 23), clSilver);

    Button.SetGlyph(TPicture(glyph.scaled(20, 20)));
    EXPECT_EQ(BoundsOf(Button, gray).size(), QSize(20, 20));
}

TEST_F(QivButton, DisabledFaceFollowsWhatChangedWhileEnabled) {
    Button.SetGradientQuality(bqLow);
    Button.SetColorDisabled(clSilver);
    Button.SetEnabled(false);
    EXPECT_EQ(PixelOf(Button, 10, 23), clSilver);

    Button.SetEnabled(true);
    Button.SetColorDisabled(clYellow);
    Button.SetEnabled(false);
    EXPECT_EQ(PixelOf(Button, 10, 23), clYellow);

    Button.SetStyle(btsImage);
    Button.SetImageDisabled(TPicture(FilledImage(Button.size(), Qt::green)));
    EXPECT_EQ(PixelOf(Button, 10, 23), clLime);
    Button.SetEnabled(true);
    Button.SetImageDisabled(TPicture(FilledImage(Button.size(), Qt::blue)));
    Button.SetEnabled(false);
    EXPECT_EQ(PixelOf(Button, 10, 23), clBlue);
}

TEST_F(QivButton, AnimatesAGifGlyph) {
    Button.SetGlyph(TPicture::FromBytes(RedThenBlueGif()));
    for (const TColor color : {clRed, clBlue, clRed})
        EXPECT_TRUE(Eventually([&] { return PixelOf(Button, 37, 12) == color; }));
}

TEST_F(QivButton, AStillGifGlyphKeepsItsTransparency) {
    // Two pixels: red, and the GIF's transparent colour.
    const QByteArray gif = QByteArray::fromHex("474946383961 0200 0100 800000 ff0000 ffffff"
                                               "21f904 01 0000 01 00  2c 0000 0000 0200 0100 00  02 02 440a 00  3b");
    Button.SetBounds(0, 0, 100, 60);
    Button.SetGlyphTransparent(false);
    Button.SetGlyph(TPicture::FromBytes(gif));
    const QPoint red = BoundsOf(Button, clRed).topLeft();
    ASSERT_EQ(red, QPoint(49, 29));
    const TColor face = PixelOf(Button, red.x() + 6, red.y());
    ASSERT_NE(face, clWhite);
    EXPECT_EQ(PixelOf(Button, red.x() + 1, red.y()), face);
}

TEST_F(QivButton, ClickSoundPlaysOnThePress) {
    const TTempDir dir;
    const auto restore =
        qScopeGuard([before = qgetenv("LUMID_SOUND_OUTPUT")] { qputenv("LUMID_SOUND_OUTPUT", before); });
    qputenv("LUMID_SOUND_OUTPUT", (dir / "heard.wav").toLocal8Bit());
    Button.SetSoundFileClick(MakeTone(dir / "click.wav", 0.2));
    Button.SetSoundEnabled(true);
    QTest::mousePress(&Button, Qt::LeftButton);
    EXPECT_TRUE(Eventually([&] { return QFileInfo(dir / "heard.wav").size() > 1000; }));
    QTest::mouseRelease(&Button, Qt::LeftButton);
}
