#include "components/choosers/ImgPreview.h"

#include "components/choosers/PictureBox.h"
#include "support/FakePrograms.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

TEST(PictureBox, CentresShrinksAndPans) {
    TPictureBox box;
    box.setFrameShape(QFrame::NoFrame);
    box.resize(200, 100);
    box.show();
    box.SetImage(FilledImage({20, 10}, Qt::red));
    EXPECT_EQ(box.ImageRect(), QRect(90, 45, 20, 10));
    box.SetImage(FilledImage({1000, 1000}, Qt::red));
    EXPECT_EQ(box.ImageRect(), QRect(50, 0, 100, 100));

    box.SetFit(false);
    EXPECT_TRUE(Eventually([&] { return box.verticalScrollBar()->isVisible(); }));
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, {60, 60});
    QTest::mouseMove(box.viewport(), {30, 50});
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, {30, 50});
    EXPECT_EQ(box.ImageRect(), QRect(-30, -10, 1000, 1000));

    box.SetFit(true);
    EXPECT_TRUE(Eventually([&] { return box.ImageRect() == QRect(50, 0, 100, 100); }));
}

TEST(ImgPreview, SaysWhyThereIsNoPictureAndDropsTheOldOne) {
    const TTempDir dir;
    FilledImage({8, 8}, Qt::red).save(dir / "red.png");
    TFrmImgPreview preview;
    preview.NoPreviewFor = {"psd=Ebenen"};
    preview.ImageName = "Logo";
    const std::pair<QString, QString> cases[] = {
        {dir.Write("a.PSD"), "Für Ebenen-Dateien (*.psd) steht keine"},
        {dir.Write("damaged.png", "x"), "Fehler: Das Bild ist beschädigt"},
        {dir / "missing.png", "Fehler: Die unter \"Logo\" angegebene Datei"},
        {"", ""},
    };
    const auto* error = preview.findChild<QLabel*>("lImgPrevError");
    const auto* view = preview.findChild<QAction*>("acViewIntern");
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file);
        preview.LoadImage(dir / "red.png");
        EXPECT_TRUE(view->isEnabled() && error->isHidden());
        preview.LoadImage(file);
        EXPECT_THAT(error->text(), HasText(text));
        EXPECT_EQ(error->isHidden(), text.isEmpty());
        EXPECT_TRUE(preview.Picture().IsEmpty());
        EXPECT_FALSE(view->isEnabled());
    }
}

TEST(ImgPreview, HandsTheFileOverAsOneArgumentAndReloadsIt) {
    const TTempDir dir;
    const TFakePrograms programs;
    const QString file = dir / "my \"best\" picture.png";
    FilledImage({8, 8}, Qt::red).save(file);
    TFrmImgPreview preview;
    const auto run = [&](const char* action) { preview.findChild<QAction*>(action)->trigger(); };
    preview.ImageEditorExe = programs.Add("paint");
    preview.LoadImage(file);
    run("acEditExtern");
    ASSERT_TRUE(Eventually([&] { return !programs.Calls("paint").isEmpty(); }));
    EXPECT_THAT(programs.Calls("paint").first(), ElementsAre(file));

    FilledImage({9, 9}, Qt::red).save(file);
    preview.OnBeforeRefresh = [] { return false; };
    run("acReload");
    EXPECT_EQ(preview.Picture().Width(), 8);
    preview.OnBeforeRefresh = {};
    run("acReload");
    EXPECT_EQ(preview.Picture().Width(), 9);

    preview.SetPicture(TPicture(FilledImage({3, 3}, Qt::blue)));
    run("acReload");
    EXPECT_EQ(preview.Picture().Width(), 3);
    const TScriptedMessages messages;
    run("acViewExtern");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("externen Bildanzeige-Programm")));
}
