#include "components/colors/QivColorShotDlg.h"
#include "components/screen/ScreenShooter.h"
#include "support/Pictures.h"
#include "support/Test.h"

#include <QClipboard>
#include <QTest>

namespace {

/// Fills the screen's top left corner with 40 x 40 pixels: the left half red, the right half blue.
class FrozenScreen : public testing::Test {
protected:
    FrozenScreen() {
        QPainter(&Picture).fillRect(20, 0, 20, 40, Qt::blue);
        Window.setWindowFlags(Qt::FramelessWindowHint);
        Window.setPixmap(QPixmap::fromImage(Picture));
        Window.setGeometry(Picture.rect());
    }

    static void DragNext(QPoint from, QPoint to) {
        OnNextDialog([=](QDialog& screen) {
            QTest::mousePress(&screen, Qt::LeftButton, {}, from);
            QTest::mouseMove(&screen, to);
            QTest::mouseRelease(&screen, Qt::LeftButton, {}, to);
        });
    }

    QImage Picture = FilledImage({40, 40}, Qt::red);
    QLabel Window;
};

} // namespace

TEST_F(FrozenScreen, TheEyedropperTakesAPixelOrTheAverageOfWhatLiesOnTheScreen) {
    Window.show();
    const std::tuple<QPoint, QPoint, TColor> cases[] = {
        {{20, 5}, {20, 5}, clBlue},
        {{22, 9}, {19, 3}, RgbColor(63, 0, 191)},
        {{5, 5}, {-30, -30}, clRed},
    };
    for (const auto& [from, to, color] : cases) {
        TQivColorShotDlg eyedropper;
        DragNext(from, to);
        ASSERT_TRUE(eyedropper.Execute());
        EXPECT_EQ(eyedropper.PickColor(), color);
    }
}

TEST_F(FrozenScreen, TheShooterTakesAnAreaOnlyWithWidthAndHeight) {
    TScreenShooter shooter;
    QObject::connect(&shooter, &TScreenShooter::OnBeforePartialShot, &Window, &QWidget::show);
    DragNext({30, 25}, {10, 5});
    ASSERT_TRUE(shooter.TakePartialShot());
    EXPECT_TRUE(shooter.ScreenShotToClipbrd());
    EXPECT_EQ(QApplication::clipboard()->image(), Picture.copy(10, 5, 20, 20));

    DragNext({5, 5}, {30, 5});
    EXPECT_FALSE(shooter.TakePartialShot());
    EXPECT_FALSE(shooter.ScreenShotToClipbrd());
}

TEST_F(FrozenScreen, TheShooterBringsTheWindowsBackAfterEscape) {
    Window.show();
    TScreenShooter shooter;
    QList<bool> visibleAtEvents;
    for (const auto event : {&TScreenShooter::OnBeforePartialShot, &TScreenShooter::OnAfterPartialShot})
        QObject::connect(&shooter, event, [&] { visibleAtEvents += Window.isVisible(); });
    OnNextDialog([](QDialog& screen) { QTest::keyClick(&screen, Qt::Key_Escape); });
    EXPECT_FALSE(shooter.TakePartialShot());
    EXPECT_THAT(visibleAtEvents, ElementsAre(false, true));
}
