// Drives the staged Windows programs. It needs the Wine installation that tests/windows/with-wine makes.

#include "foundation/files/FileOperations.h"
#include "foundation/graphics/IconFile.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "publishing/release/ReleaseRun.h"
#include "support/Locations.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "support/TestDesktop.h"
#include "support/TestProject.h"
#include "toolkit/io/Files.h"
#include "toolkit/zip/ZipReader.h"

#include <unistd.h>

namespace {

// The example's menu.
const QString MenuTitle = "Sternwarte Lindenhöhe";
const QPoint OnSideBar(100, 380);
const QColor SideBarColor(0x10, 0x1A, 0x36);
const QPoint OnTitlePicture(560, 20);
const QPoint OnPlanetsButton(100, 180);

QString WindowsStagePath(const QString& name) {
    return StagePath("../stage-windows/" + name);
}

QString OnDriveZ(const QString& path) {
    return "Z:" + ToStoredPath(path);
}

QByteArray Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitCode() == 0) << program;
    return process.readAllStandardOutput();
}

class WindowsPrograms : public testing::Test {
protected:
    WindowsPrograms() {
        // A settings file beside the editor keeps the tests apart.
        for (const QString name : {"Jix_Edit.exe", "Reader", "Vorlagen"})
            ShellCopy({WindowsStagePath(name)}, Installation.Path());
        Installation.Write("Jix_Edit.ini", "[]\nFirstStart=0\nShowNagigator=0\n"
                                           "cbVirtLwAutoCreate=1\n[CreateRelease]\ncbUseVirtDrive=1\n");
        ShellCopyAs(StagePath("Beispiele/Sternwarte"), Example);
    }

    // An orderly end, where the desktop would kill Wine while it writes its registry.
    ~WindowsPrograms() override {
        QProcess::execute("wineserver", {"--kill"});
        QProcess::execute("wineserver", {"--wait"});
    }

    QProcess& Run(const QString& program, const QStringList& arguments = {}) {
        return Desktop.Start("wine", QStringList{program} + arguments, "/");
    }

    TDesktopWindow WaitForDialog(const QString& title) const {
        const TDesktopWindow window = Desktop.WaitForWindow(title);
        EXPECT_TRUE(Eventually([&] { return Desktop.ActiveWindow() == window; })) << title;
        return window;
    }

    /// Waits for the example's menu, and leaves its first page.
    TDesktopWindow ClickInMenu() const {
        const TDesktopWindow menu = WaitForDialog(MenuTitle);
        EXPECT_TRUE(Eventually([&] { return Desktop.PixelAt(menu, OnSideBar) == SideBarColor; }));
        const auto showsNightSky = [&] { return Desktop.PixelAt(menu, OnTitlePicture).lightnessF() < 0.5; };
        EXPECT_TRUE(showsNightSky());
        Desktop.Click(menu, OnPlanetsButton);
        EXPECT_TRUE(Eventually([&] { return !showsNightSky(); }));
        return menu;
    }

    void Leave(const TDesktopWindow& menu) const {
        Desktop.Close(menu);
        WaitForDialog("Confirm");
        Desktop.Press("Return");
    }

    const TTempDir Installation;
    const TTempDir Documents;
    const QString Example = Documents / "Mein Menü";
    TTestDesktop Desktop;
};

} // namespace

TEST_F(WindowsPrograms, AMediumFromLinuxStartsItsMenuWithoutWritePermission) {
    SaveBitmapAsIcon(FilledImage({32, 32}, Qt::red), Example + "/rot.ico");
    {
        TEditorContext context;
        context.Paths.ProgramFile = StagePath("Jix_Edit");
        ASSERT_TRUE(context.Documents.FileLSJix.FileOpen(Example + "/Sternwarte.jix"));
        TProjectOptions options = context.Project.Options();
        options.eIcon = "rot.ico";
        context.Project.SetOptions(options);
        TReleaseRun(context, {.cbStartReader = false, .rgSave = TReleaseOptions::svAutomatic},
                    [](const auto& findings) {
                        for (const TFinding& finding : findings)
                            EXPECT_NE(finding.Kind, fkError) << finding.Text;
                    })
            .Execute();
    }
    const QString player = Example + "/Sternwarte.exe";
    EXPECT_THAT(ReadFileBytes(Example + "/Autorun.inf"), HasText("open=Sternwarte.exe\r\n"));
    const QByteArray icon = Output("wrestool", {"-x", "--type=group_icon", "--name=MAINICON", player});
    EXPECT_EQ(QImage::fromData(icon, "ico").pixelColor(16, 16), Qt::red);

    Output("chmod", {"-R", "a-w", Example});
    const auto allowCleaning = qScopeGuard([&] { Output("chmod", {"-R", "u+w", Example}); });
    const QStringList burnt = Documents.Files();
    // The administrator could write all the same.
    QProcess& first =
        geteuid() == 0 ? Desktop.Start("setpriv", {"--bounding-set=-dac_override", "wine", player}, "/") : Run(player);
    const TDesktopWindow menu = ClickInMenu();

    Desktop.Minimize(menu);
    EXPECT_EQ(Desktop.WaitForExit(Run(player)), 0) << "a second start";
    EXPECT_TRUE(Eventually([&] { return Desktop.IsShown(menu); }));
    Leave(menu);
    EXPECT_EQ(Desktop.WaitForExit(first), 0);
    EXPECT_EQ(Documents.Files(), burnt);
}

TEST_F(WindowsPrograms, APasswordWithUmlautsOpensAProjectOnBothSystems) {
    const QString password = "Größe€";
    TTestProject project;
    const QString file = project.Save("Menü.jix", password);
    // Its entry shows that the editor has saved the project.
    project.Write("Neu/Datei.txt");

    QProcess& editor = Run(Installation / "Jix_Edit.exe", {"FileName=" + OnDriveZ(file), "Pass=" + password,
                                                           "ImportDir=Neu", "SaveFile", "CloseProg"});
    ASSERT_EQ(Desktop.WaitForExit(editor), 0);

    TZipReader saved(file);
    EXPECT_ANY_THROW(saved.Read("Main.xml"));
    saved.SetPassword(password);
    EXPECT_THAT(saved.Read("Main.xml"), HasText("<Node "));
}

TEST_F(WindowsPrograms, TheEditorReleasesTheExampleAndTestsItOnAVirtualDrive) {
    QProcess& editor = Run(Installation / "Jix_Edit.exe", {OnDriveZ(Example + "/Sternwarte.jix")});
    const TDesktopWindow window = WaitForDialog("Sternwarte - ");
    Desktop.Press("F9");
    const TDesktopWindow release = WaitForDialog("Projekt erzeugen und testen");

    // Wine keeps the drive that the editor has defined, but finds its files only through a link of its own.
    const QString drive = qEnvironmentVariable("WINEPREFIX") + "/dosdevices/d:";
    ASSERT_TRUE(QFile::link(Example, drive));
    const auto removeDrive = qScopeGuard([&] { QFile::remove(drive); });

    Desktop.Press("Return");
    const TDesktopWindow menu = ClickInMenu();
    EXPECT_THAT(Output("ps", {"-eo", "args"}), HasText("D:\\Sternwarte.exe"));
    Desktop.Minimize(window);
    Desktop.Minimize(release);
    Leave(menu);
    EXPECT_TRUE(Eventually([&] {
        const QList<TDesktopWindow> stacked = Desktop.Stacking();
        return Desktop.IsShown(window) && Desktop.ActiveWindow() == release &&
               stacked.indexOf(release) > stacked.indexOf(window);
    }));

    Desktop.Close(release);
    Desktop.WaitUntilGone(release);
    Desktop.Close(window);
    EXPECT_EQ(Desktop.WaitForExit(editor), 0);
}

TEST_F(WindowsPrograms, TheTranslatorOpensALanguageFile) {
    QProcess& translator =
        Run(WindowsStagePath("VantreloTRA.exe"), {OnDriveZ(Installation / "Reader/JixData/Italian.tra")});
    Desktop.Close(WaitForDialog("Italian - "));
    EXPECT_EQ(Desktop.WaitForExit(translator), 0);
}
