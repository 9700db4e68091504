#include "designer/tools/AviMakerDlg.h"

#include "designer/tools/VideoEncoding.h"
#include "foundation/files/Locations.h"
#include "project/EditorContext.h"
#include "support/FakePrograms.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

QString SavePicture(const QString& path, QSize size = {320, 200}) {
    FilledImage(size, Qt::red).save(path);
    return path;
}

void Trigger(const QDialog& dialog, const char* action) {
    dialog.findChild<QAction*>(action)->trigger();
}

QStringList NamesIn(const QListWidget& list) {
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names.append(list.item(row)->text());
    return names;
}

} // namespace

TEST(VideoEncoding, NoFileNameChangesTheArguments) {
    TVideoSettings settings{.Size = {320, 200},
                            .CmdLine = "mf://jixt_files \"w=JIXT_WIDTH h=JIXT_HEIGHT\" JIX_DESTFILE"};
    EXPECT_THAT(EncoderArguments(settings, {"/a b.jpg", "/JIXT_FPS.jpg"}, "/x\" -o \"y.avi"),
                ElementsAre("mf:///a b.jpg,/JIXT_FPS.jpg", "w=320 h=200", "/x\" -o \"y.avi"));

    settings.CmdLine = "JIXT_FPS";
    for (const auto& [typed, passed] : {std::pair("0,5", "0.5"), {"2.5", "2.5"}, {"3", "3.0"}, {"abc", "1.0"}}) {
        settings.FrameRate = typed;
        EXPECT_THAT(EncoderArguments(settings, {}, {}), ElementsAre(passed));
    }
}

TEST(VideoEncoding, ConvertsAllButReadyJpegsAndReportsWhatFails) {
    const TTempDir dir;
    const TTempDir temp;
    const QStringList pictures = {SavePicture(dir / "ready.jpg"), SavePicture(dir / "high.jpg", {320, 240}),
                                  dir.Write("bad.png"), SavePicture(dir / "a,b.jpg"), SavePicture(dir / "c.png")};
    const TVideoFrames frames = MakeVideoFrames(pictures, {320, 200}, temp.Path());
    EXPECT_THAT(frames.Files, ElementsAre(pictures[0], temp / "Img1.jpg", temp / "Img3.jpg", temp / "Img4.jpg"));
    EXPECT_THAT(frames.Errors, ElementsAre(HasText("Datei \"" + pictures[2] + "\": ")));
    EXPECT_EQ(QImage(temp / "Img1.jpg").size(), QSize(320, 200));
    EXPECT_EQ(temp.Read("Img3.jpg"), dir.Read("a,b.jpg"));

    EXPECT_THAT(MakeVideoFrames(pictures, {320, 200}, temp / "missing").Errors, SizeIs(4));
}

TEST(VideoEncoding, TheOldVideoGoesOnlyForANewOne) {
    const struct {
        const char* Script;
        const char* CmdLine;
        bool Fails;
        const char* Content;
    } cases[] = {
        {"printf new > \"$1\"", "JIX_DESTFILE", false, "new"},
        {"printf half > \"$1\"; exit 1", "JIX_DESTFILE", true, "old"},
        {"true", "JIX_DESTFILE", true, "old"},
        {"true", "JIXT_FPS", false, "old"},
    };
    const TFakePrograms programs;
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Script);
        const TTempDir dir;
        const TVideoSettings settings{.Program = programs.Add("encoder", one.Script), .CmdLine = one.CmdLine};
        const QString target = dir.Write("intro.avi", "old");
        if (one.Fails)
            EXPECT_THROW(EncodeVideo(settings, {}, target), Exception);
        else
            EncodeVideo(settings, {}, target);
        EXPECT_THAT(dir.Files(), ElementsAre("intro.avi"));
        EXPECT_EQ(dir.Read("intro.avi"), one.Content);
    }
}

TEST(AviMakerDlg, SortsMovesAndRemovesPictures) {
    const TEditorContext context;
    TAviMakerDlg dialog(context.Paths);
    auto& list = *dialog.findChild<QListWidget*>("lbBilder");
    const TScriptedFiles files({"/z/b.png|/y/C.png|/x/d.png|/w/a.png"});
    const TScriptedMessages messages({mrYes, mrYes, mrYes});
    Trigger(dialog, "acPlay");
    EXPECT_FALSE(dialog.findChild<QAction*>("acUp")->isEnabled());
    Trigger(dialog, "acDown");
    EXPECT_THAT(NamesIn(list), ElementsAre("b.png", "a.png", "C.png", "d.png"));
    Trigger(dialog, "acDel");
    EXPECT_EQ(dialog.findChild<QLabel*>("lCount")->text(), "3 Bilder");
    list.selectAll();
    Trigger(dialog, "acDel");
    EXPECT_THAT(messages.Texts(),
                ElementsAre(HasText("Bilder hinzufügen?"), "1 Bild entfernen?", "3 Bilder entfernen?"));
    EXPECT_FALSE(dialog.findChild<QAction*>("acCreateAvi")->isEnabled());
}

TEST(AviMakerDlg, StaysModifiedUntilTheEncoderSucceedsAndRemembersItsSettings) {
    const TTempDir dir;
    const TFakePrograms programs;
    const TEditorContext context;
    const QString target = dir / "intro.avi";
    const TScriptedFiles files({target, target, target});
    const TScriptedMessages messages({mrNo, mrYes, mrNo, mrYes});
    {
        TAviMakerDlg dialog(context.Paths);
        dialog.findChild<QCheckBox*>("cbOpenAferCreate")->setChecked(false);
        dialog.findChild<QLineEdit*>("eCmdLine")->setText("JIX_DESTFILE");
        dialog.AddImgs({SavePicture(dir / "a.png"), dir.Write("bad.png")});
        dialog.show();
        const auto createWith = [&](const QString& program) {
            dialog.findChild<QLineEdit*>("eProg")->setText(program);
            Trigger(dialog, "acCreateAvi");
        };
        createWith(dir / "missing");
        createWith(programs.Add("failing", "exit 1"));
        EXPECT_THAT(programs.Calls("failing"), IsEmpty());
        Trigger(dialog, "acCreateAvi");
        EXPECT_FALSE(dialog.close());
        createWith(programs.Add("working", ": > \"$1\""));
        EXPECT_EQ(dialog.AviFile(), target);
        EXPECT_TRUE(dialog.close());
    }
    const auto goOn = HasText("trotzdem erstellen?");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("existiert nicht"), goOn, goOn, HasText("nicht erstellt werden"),
                                              HasText("Fenster schließen?"), goOn));
    EXPECT_THAT(ListDirectory(GetTempDir(), "VantreloAviTemp*"), IsEmpty());
    EXPECT_EQ(TAviMakerDlg(context.Paths).findChild<QLineEdit*>("eProg")->text(), programs / "working");
}
