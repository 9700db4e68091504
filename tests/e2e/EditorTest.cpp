#include "platform/Drives.h"
#include "project/EditorContext.h"
#include "project/ProjectFiles.h"
#include "publishing/release/ReleaseOptions.h"
#include "support/FakePrograms.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "support/TestDesktop.h"
#include "toolkit/io/Files.h"

#include <QTest>

namespace {

constexpr int RestoreSettleMs = 1000;

QString Titles(const QList<TDesktopWindow>& windows) {
    QStringList titles;
    for (const TDesktopWindow& window : windows)
        titles += window.Title;
    return titles.join(" | ");
}

class EditorProgram : public testing::Test {
protected:
    TDesktopWindow WaitForActive(const QString& title) const {
        const TDesktopWindow window = Desktop.WaitForWindow(title);
        EXPECT_TRUE(Eventually([&] { return Desktop.ActiveWindow() == window; })) << title;
        return window;
    }

    TTempDir Dir;
    TTestDesktop Desktop;
};

} // namespace

TEST_F(EditorProgram, ImportsAFolderSavesAndEndsByItselfOnAFirstStart) {
    TProject project;
    const QString file = Dir / "Menü.jix";
    NewProject(project, file, Dir / "Settings.ini", {});
    SaveProject(project, file, Dir / "Settings.ini");
    Dir.Write("Texte/Liesmich.txt");

    QProcess& editor = Desktop.Start(StagePath("Jix_Edit"), {"ImportDir=Texte", "FileName=" + file, "FileField=Titel",
                                                             "FilePathField=PfadDatei", "SaveFile", "CloseProg"});
    ASSERT_EQ(TTestDesktop::WaitForExit(editor), 0);
    OpenProject(project, file, Dir / "Settings.ini");
    EXPECT_THAT(project.Tree.Last()->Data.FieldsData, Contains("Texte\\Liesmich.txt"));
}

TEST_F(EditorProgram, LeadsFromATemplateToATestRunOnAVirtualDriveAndBack) {
    const TEditorContext author;
    const QString folder = author.Paths.GetShellPath("%PERSONAL%") + "/Lumids/";
    ForceDirectories(folder);
    {
        TQivIni settings(author.IniName());
        settings.WriteBool("", "FirstStart", false);
        settings.WriteBool("", "ShowNagigator", false);
        TProgramOptions{.cbVirtLwAutoCreate = true}.Write(settings);
        TReleaseOptions{.cbUseVirtDrive = true, .cbMinimizeAll = true}.Write(settings);
    }

    QProcess& program = Desktop.Start(StagePath("Jix_Edit"));
    const TDesktopWindow editor = WaitForActive("Vantrelo Lumid 2.1");
    Desktop.Press("ctrl+n");
    WaitForActive("Neues Projekt");
    Desktop.Type("Probe");
    Desktop.Press("Tab Down Return");
    WaitForActive("Probe - Vantrelo Lumid");

    Desktop.Press("F9");
    const TDesktopWindow release = WaitForActive("Projekt erzeugen und testen");
    const auto startTestRun = [&] {
        Desktop.Press("Return");
        const TDesktopWindow menu = Desktop.WaitForWindow("Meine Software-Sammlung");
        EXPECT_TRUE(Eventually([&] { return !Desktop.IsShown(editor) && !Desktop.IsShown(release); }));
        return menu;
    };
    const auto releaseInFront = [&] {
        const QList<TDesktopWindow> stacked = Desktop.Stacking();
        return Desktop.IsShown(editor) && Desktop.ActiveWindow() == release &&
               stacked.indexOf(release) > stacked.indexOf(editor);
    };
    const auto endTestRun = [&](const TDesktopWindow& menu) {
        Desktop.Close(menu);
        EXPECT_TRUE(Eventually(releaseInFront));
        // The window manager may still be busy restoring the main window, and would then put it on top.
        QTest::qWait(RestoreSettleMs);
        EXPECT_TRUE(releaseInFront()) << "from the bottom: " << Titles(Desktop.Stacking());
    };

    const TDesktopWindow menu = startTestRun();
    const QString process = Desktop.Property(menu, "_NET_WM_PID").section(u' ', -1).trimmed();
    EXPECT_TRUE(ReadFileBytes("/proc/" + process + "/cmdline").startsWith(DriveRoot(u'D').toUtf8()));
    EXPECT_TRUE(FileExists(folder + "Autorun.inf") && FileExists(folder + "JixData/German.tra"));
    endTestRun(menu);

    // The author reads the findings while the menu runs; the main window stays minimised until the menu ends.
    const TDesktopWindow second = startTestRun();
    Desktop.Activate(release);
    endTestRun(second);

    Desktop.Close(editor);
    EXPECT_EQ(TTestDesktop::WaitForExit(program), 0);
    EXPECT_EQ(GetVirtualDriveTarget(u'D'), "");
}

TEST_F(EditorProgram, ADialogComesBackWhereItWasClosed) {
    TEditorContext author;
    const QString file = Dir / "Probe.jix";
    NewProject(author.Project, file, author.IniName(), {});
    SaveProject(author.Project, file, author.IniName());
    {
        TQivIni settings(author.IniName());
        settings.WriteBool("", "FirstStart", false);
        settings.WriteBool("", "ShowNagigator", false);
    }

    Desktop.Start(StagePath("Jix_Edit"), {file});
    const auto openAndClose = [this] {
        WaitForActive("Probe - Vantrelo Lumid");
        Desktop.Press("F6 alt+d Up Up Return");
        const QRect place = Desktop.Geometry(WaitForActive("Tabulatorreihenfolge"));
        Desktop.Press("Escape");
        return place;
    };
    const QRect first = openAndClose();
    EXPECT_EQ(openAndClose(), first);
}

TEST_F(EditorProgram, OpensTheExamplesThatItHasProvidedFromItsStartPage) {
    const TFakePrograms programs;
    const TEditorContext author;
    const QString examples = author.ExamplesDir();
    QProcess& program = Desktop.Start(StagePath("Jix_Edit"));
    const TDesktopWindow editor = WaitForActive("Vantrelo Lumid 2.1");
    // The editor provides them once its window is up.
    EXPECT_TRUE(Eventually([&] { return FileExists(examples + "/Sternwarte/Sternwarte.jix"); }));

    // Nothing else on the start page is drawn in the colour of a link.
    QRect link;
    EXPECT_TRUE(Eventually([&] {
        const QImage page = Desktop.Screenshot(editor);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (page.pixelColor(x, y) == QColor(0x000080))
                    link |= QRect(x, y, 1, 1);
            }
        }
        return !link.isEmpty();
    }));
    Desktop.Click(editor, link.center());
    EXPECT_TRUE(Eventually([&] { return programs.Calls("xdg-open") == QList<QStringList>{{examples}}; }));
    Desktop.Close(editor);
    EXPECT_EQ(TTestDesktop::WaitForExit(program), 0);
}
