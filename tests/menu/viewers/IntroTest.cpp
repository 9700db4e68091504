#include "menu/viewers/IntroDlg.h"

#include "foundation/graphics/Bitmaps.h"
#include "menu/viewers/LoadDlg.h"
#include "menu/viewers/QivShapeForm.h"
#include "support/Clips.h"
#include "support/FakePrograms.h"
#include "support/Test.h"

#include <QPainter>
#include <QTest>

namespace {

const QRect Inside(5, 5, 30, 20);

QImage RedOnWhite() {
    QImage image = FilledBitmap({40, 30}, clWhite);
    QPainter(&image).fillRect(Inside, Qt::red);
    return image;
}

void ClickMiddle(QDialog& form) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, form.rect().center());
}

} // namespace

TEST(Intro, APictureStaysUntilItIsClickedOrItsTimeIsUp) {
    const TTempDir dir;
    RedOnWhite().save(dir / "intro.bmp");
    TIntroDlg intro{.IntroDlgType = idtImg, .ImgFile = dir / "intro.bmp"};
    for (const bool shaped : {false, true}) {
        intro.ImgTransparent = shaped;
        bool clicked = false;
        OnNextDialog([&](QDialog& form) {
            EXPECT_EQ(form.size(), shaped ? QSize(40, 30) : QSize(42, 32));
            EXPECT_EQ(form.mask().boundingRect(), shaped ? Inside : QRect());
            EXPECT_EQ(ClipColor(form.grab().toImage()), "red");
            ClickMiddle(form);
            clicked = true;
        });
        intro.Execute();
        EXPECT_TRUE(clicked);
    }
    intro.ImgCloseAfterSec = 1;
    intro.Execute();
}

TEST(Intro, AVideoPlaysToItsEndUnlessAClickMayCloseIt) {
    const TTempDir dir;
    TIntroDlg intro{.AviFile = MakeVideo(dir / "short.avi", {.Seconds = 2}), .AviAutoSize = false, .AviWidth = 400};
    OnNextDialog([&](QDialog& form) {
        EXPECT_EQ(form.size(), QSize(66, 50));
        ClickMiddle(form);
        QTest::keyClick(&form, Qt::Key_Escape);
        EXPECT_TRUE(form.isVisible());
    });
    intro.Execute();

    intro.AviFile = MakeVideo(dir / "long.avi", {.Seconds = 600, .FramesPerSec = 2});
    intro.AviHeight = 100;
    intro.AviClickClose = true;
    OnNextDialog([](QDialog& form) {
        EXPECT_EQ(form.size(), QSize(402, 102));
        EXPECT_TRUE(Eventually([&] { return ClipColor(form.grab().toImage()) == "green"; }));
        ClickMiddle(form);
    });
    intro.Execute();
}

TEST(Intro, OnlyABrokenPictureIsReported) {
    const TTempDir dir;
    const TScriptedMessages messages;
    for (const QString& file : {dir / "missing", dir.Write("broken", "?")}) {
        for (const TIntroDlgType type : {idtAvi, idtImg, idtExe})
            TIntroDlg{.IntroDlgType = type, .AviFile = file, .ImgFile = file, .ExeFile = dir.Path() + '\\'}.Execute();
    }
    EXPECT_THAT(messages.Shown, SizeIs(1));
}

TEST(Intro, WaitsForItsProgram) {
    const TFakePrograms programs;
    TIntroDlg{.IntroDlgType = idtExe, .ExeFile = programs.Add("intro", "sleep 0.2; echo > done")}.Execute();
    EXPECT_THAT(programs.Files(), Contains("done"));
}

TEST(ShapeForm, GivesTheBorderBackAfterAnyNumberOfShapes) {
    QWidget form;
    form.show();
    TQivShapeForm shape;
    shape.Form = &form;
    shape.SetBitmap(RedOnWhite());
    EXPECT_TRUE(form.mask().isEmpty());

    shape.SetEnabled(true);
    shape.SetXOffset(2);
    shape.SetYOffset(3);
    EXPECT_EQ(form.mask().boundingRect(), Inside.translated(2, 3));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::FramelessWindowHint));

    shape.SetEnabled(false);
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(form.isVisible());
}

TEST(LoadDlg, GrowsWithItsTextAndCannotBeClosed) {
    TLoadDlg wait;
    wait.show();
    const int oneLine = wait.height();
    wait.SetInfoText("a<br>b<br>c");
    EXPECT_GT(wait.height(), oneLine);
    wait.close();
    QTest::keyClick(&wait, Qt::Key_Escape);
    EXPECT_TRUE(wait.isVisible());
}
