#include "editor/SplashDlg.h"

#include "support/Test.h"

TEST(SplashDlg, ShowsItsPictureAndHowFarTheStartHasCome) {
    TSplashDlg splash;
    splash.show();
    splash.ShowNextStep(40);
    const QImage shown = splash.grab().toImage();

    // The dark end of the background, the white name, then the bar up to 40 percent and no further.
    EXPECT_LT(shown.pixelColor(2, 2).lightness(), 60);
    bool white = false;
    for (int x = 150; x < 420 && !white; ++x)
        white = shown.pixelColor(x, 76) == Qt::white;
    EXPECT_TRUE(white);
    EXPECT_EQ(shown.pixelColor(170, 197), QColor(0xFFC23D));
    EXPECT_NE(shown.pixelColor(190, 197), QColor(0xFFC23D));
}
