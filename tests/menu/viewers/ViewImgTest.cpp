#include "menu/viewers/ViewImgDlg.h"

#include "foundation/graphics/Bitmaps.h"
#include "support/Test.h"

#include <QAbstractButton>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

TPicture Red(QSize size) {
    return TPicture(FilledBitmap(size, clRed));
}

QRect PictureIn(const QDialog& form) {
    return form.findChild<QWidget*>("iBild")->geometry();
}

void Press(const QDialog& form, const char* button) {
    form.findChild<QAbstractButton*>(button)->click();
}

} // namespace

TEST(ViewImg, FitsOrScrollsALargePictureAndTellsTheZoom) {
    TViewImgDlg viewer;
    viewer.Picture = Red({2000, 1000});
    viewer.StoreSize = false;
    viewer.Width = 480;
    viewer.Height = 439;
    viewer.Color = clBlue;
    OnNextDialog([](QDialog& form) {
        const QScrollBar& bar = *form.findChild<QScrollArea*>()->horizontalScrollBar();
        EXPECT_EQ(form.windowTitle(), "Bildanzeige - 24%");
        EXPECT_EQ(PictureIn(form), QRect(0, 80, 480, 240));
        EXPECT_EQ(form.grab().toImage().pixelColor(5, 5), QColor(Qt::blue));

        Press(form, "btn100Percent");
        EXPECT_EQ(form.windowTitle(), "Bildanzeige - 100%");
        EXPECT_EQ(PictureIn(form), QRect(0, 0, 2000, 1000));
        EXPECT_TRUE(Eventually([&] { return bar.isVisible(); }));

        Press(form, "btnFit");
        form.resize(600, 439);
        EXPECT_TRUE(Eventually([&] { return PictureIn(form) == QRect(0, 50, 600, 300) && !bar.isVisible(); }));
        Press(form, "btnExit");
    });
    viewer.Execute();
    EXPECT_TRUE(viewer.Picture.IsEmpty());
    viewer.Execute(); // would not return if it showed the empty picture
}

TEST(ViewImg, AShrunkPictureKeepsItsFineLines) {
    QImage lines = FilledBitmap({3840, 800}, clWhite);
    for (int x = 0; x < lines.width(); x += 8)
        QPainter(&lines).fillRect(x, 0, 2, lines.height(), Qt::black);
    TViewImgDlg viewer;
    viewer.Picture = TPicture(lines);
    viewer.Width = 480;
    OnNextDialog([](QDialog& form) {
        EXPECT_NEAR(qGray(form.grab().toImage().pixel(PictureIn(form).center())), 191, 3);
        form.close();
    });
    viewer.Execute();
}

TEST(ViewImg, SpeaksTheLanguageAndClosesOnAClickOrWhenEscapeIsReleased) {
    const TTempDir dir;
    TQivIni(dir / "English.tra", sifUnicode).WriteString("ViewImg", "Caption", "Picture");
    TQivIni(dir / "English.tra", sifUnicode).WriteString("ViewImg", "btnExitHint", "Close");
    TViewImgDlg viewer;
    viewer.StoreSize = false;
    viewer.Width = 5000;

    viewer.Picture = Red({100, 50});
    OnNextDialog([](QDialog& form) {
        EXPECT_EQ(form.size(), QSize(form.screen()->size().width() - 10, 550));
        EXPECT_EQ(form.windowTitle(), "Picture - 100%");
        EXPECT_EQ(form.findChild<QWidget*>("btnExit")->toolTip(), "Close");
        QTest::keyPress(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
        QTest::keyRelease(&form, Qt::Key_Escape);
    });
    viewer.Execute(dir / "English.tra");

    viewer.SetCaption("Foto");
    for (const bool onPicture : {true, false}) {
        viewer.Picture = Red({100, 50});
        OnNextDialog([=](QDialog& form) {
            EXPECT_EQ(form.windowTitle(), "Foto - 100%");
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              onPicture ? PictureIn(form).center() : QPoint(5, 5));
        });
        viewer.Execute(dir / "English.tra");
    }
}

TEST(ViewImg, RemembersItsSizeAndPlace) {
    const TTempDir dir;
    TViewImgDlg viewer;
    viewer.IniName = dir / "Settings.ini";
    viewer.Width = 500;
    viewer.Height = 400;
    for (const QSize expected : {QSize(500, 400), QSize(520, 410)}) {
        viewer.Picture = Red({1, 1});
        OnNextDialog([=](QDialog& form) {
            EXPECT_EQ(form.size(), expected);
            EXPECT_EQ(form.pos() == QPoint(30, 20), expected.width() == 520);
            form.resize(520, 410);
            form.move(30, 20);
            form.close();
        });
        viewer.Execute();
    }
}
