#include "foundation/settings/QivIni.h"
#include "menu/model/JixTypes.h"
#include "menu/model/ProjectPasswords.h"
#include "platform/ProgramMessages.h"
#include "player/DecryptDir.h"
#include "support/FakePrograms.h"
#include "support/Locations.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "support/TestDesktop.h"
#include "support/TestProject.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

namespace {

const QPoint OnButton(20, 20);
const QPoint OnPage(300, 200);

/// A medium with a copy of the player, on a desktop.
class Player : public testing::Test, public TTestProject {
protected:
    Player() {
        QFile::copy(StagePath("Reader/Spinlaunch"), *this / "Start");
        QObject::connect(&Caller, &TMessageListener::OnMessage, [this](int number) { Restored += number; });
    }

    /// From another folder, as an autostart does.
    QProcess& Run(const QStringList& arguments = {}) { return Desktop.Start(*this / "Start", arguments, "/"); }

    /// Once it is painted and has the keyboard.
    TDesktopWindow WaitForMenu(const QString& title = "Testmenü") const {
        const TDesktopWindow menu = WaitForDialog(title);
        EXPECT_TRUE(Eventually([&] { return Desktop.PixelAt(menu, OnPage) == Qt::white; }));
        return menu;
    }

    TDesktopWindow WaitForDialog(const QString& title) const {
        const TDesktopWindow window = Desktop.WaitForWindow(title);
        EXPECT_TRUE(Eventually([&] { return Desktop.ActiveWindow() == window; })) << title;
        return window;
    }

    /// A prompt has the title of the menu, so it is told by being the active window that is not `menu`.
    void AnswerPrompt(const QString& text, const TDesktopWindow& menu = {}) const {
        TDesktopWindow prompt;
        ASSERT_TRUE(Eventually([&] { return (prompt = Desktop.ActiveWindow()) && prompt != menu; }));
        if (!text.isEmpty())
            Desktop.Type(text);
        Desktop.Press(text.isEmpty() ? "Escape" : "Return");
        Desktop.WaitUntilGone(prompt);
    }

    void SetButton(const QString& command, const QStringList& params = {}) {
        Objects =
            "object JixO_Knopf: TJixButton Left = 0 Top = 0 Width = 80 Height = 40 JixInfo.JixCommand = " + command;
        for (int i = 0; i < params.size(); ++i)
            Objects += QString(" JixInfo.JixParam%1 = '%2'").arg(i + 1).arg(params[i]);
        Objects += " end";
    }

    /// Waits until a fake program has noted its first call.
    bool WasCalled(const QString& program) const {
        return Eventually([&] { return !Programs.Calls(program).isEmpty(); });
    }

    /// Makes the archive from files of the medium, and deletes those.
    void Pack(const QString& archive, const QStringList& arguments) const {
        QProcess packer;
        packer.setWorkingDirectory(Path());
        packer.start("7z", QStringList{"a", "-tzip", "-sdel", archive} + arguments);
        ASSERT_TRUE(packer.waitForFinished() && packer.exitCode() == 0);
    }

    const TFakePrograms Programs;
    TMessageListener Caller{RestoreCallerMessage};
    QList<int> Restored;
    static constexpr QSize Screen{800, 600};
    TTestDesktop Desktop{Screen};
};

} // namespace

TEST_F(Player, FindsItsProject) {
    const auto opens = [this](const QString& title, const QStringList& arguments, const QString& keys = {}) {
        QProcess& player = Run(arguments);
        if (!keys.isEmpty()) {
            WaitForDialog("Menü auswählen");
            Desktop.Press(keys);
        }
        Desktop.Close(WaitForMenu(title));
        EXPECT_EQ(Desktop.WaitForExit(player), 0);
    };
    const auto add = [this](const QString& name) {
        Options.eCDName = "Titel " + name;
        Save(name + ".jix");
    };
    add("B");
    opens("Titel B", {});
    add("A");
    opens("Titel A", {}, "Up Return");
    Write("JixData/Config.ini", "[Options]\r\nStartFile=b.JIX\r\n");
    opens("Titel B", {});
    opens("Titel A", {"fromeditor=A.jix"}, "Return");
    opens("Titel A", {"/File=a.jix"});
}

TEST_F(Player, TellsItsCallerWhenItEndsWithoutAMenu) {
    const std::pair<QStringList, QString> cases[] = {{{"restore=7"}, "Fehler"},
                                                     {{"about", "restore=x"}, "Info über..."}};
    for (const auto& [arguments, title] : cases) {
        QProcess& player = Run(arguments);
        Desktop.Close(WaitForDialog(title));
        EXPECT_EQ(Desktop.WaitForExit(player), 0);
    }
    EXPECT_THAT(Restored, ElementsAre(7, 0));
}

TEST_F(Player, AsksForTheOpenAndTheStartPassword) {
    WritePassword(Project.ProjectSettings, pwStart, "start");
    Save("Menu.jix", "open");
    QProcess& refused = Run({"Pass=open", "restore=1"});
    AnswerPrompt({});
    EXPECT_EQ(Desktop.WaitForExit(refused), 0);
    EXPECT_THAT(Restored, ElementsAre(1));

    Run();
    for (const char* password : {"wrong", "open", "start"})
        AnswerPrompt(password);
    WaitForMenu();
}

TEST_F(Player, AsksForTheExitPasswordOnEveryWayOut) {
    WritePassword(Project.ProjectSettings, pwExit, "exit");
    Options.cbEscExit = true;
    SetButton("coExit");
    Save();
    QProcess& player = Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.Click(menu, OnButton);
    AnswerPrompt({}, menu);
    Desktop.Activate(menu);
    Desktop.Press("Escape");
    AnswerPrompt({}, menu);
    Desktop.Close(menu);
    AnswerPrompt("exit", menu);
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
}

TEST_F(Player, ShowsTheIntroAndEndsWhenItsTextIsRefused) {
    FilledImage({200, 100}, Qt::red).save(*this / "Intro.png");
    Options.eIntroImgFile = "Intro.png";
    Options.udIntroImgTime = 0;
    Options.mIntroMsg = "Lizenz";
    Options.cbIntroMsgOnlyAccept = true;
    Options.pDeskColor = clBlue;
    Options.IntroPos = {{"Bild", true, true}, {"Text", true, false}};
    Save();

    QProcess& player = Run({"restore=3"});
    const TDesktopWindow cover = Desktop.WaitForWindow("DesktopCover");
    const QPoint middle(400, 300);
    ASSERT_TRUE(Eventually([&] { return Desktop.PixelAt(cover, middle) == Qt::red; }));
    EXPECT_TRUE(Eventually([&] { return Desktop.PixelAt(cover, {0, 0}) == Qt::blue; }));
    Desktop.Click(cover, middle);
    Desktop.WaitUntilGone(cover);
    Desktop.Close(WaitForDialog("Hinweis"));
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
    EXPECT_THAT(Restored, ElementsAre(3));
}

TEST_F(Player, AClickStartsAProgramWithExactArguments) {
    ForceDirectories(*this / "Mein Ordner");
    QFile::copy(Programs.Add("setup"), *this / "Mein Ordner/setup");
    SetButton("coExecute", {"Lies $mich.txt", "MEIN ORDNER\\Setup", "/S \"a b\" ; closeJIX"});
    Save();
    QProcess& player = Run();
    Desktop.Click(WaitForMenu(), OnButton);
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
    ASSERT_TRUE(WasCalled("setup"));
    EXPECT_THAT(Programs.Calls("setup"), ElementsAre(ElementsAre(*this / "Lies $mich.txt", "/S", "a b", ";")));
    EXPECT_EQ(Programs.LastWorkingFolder("setup"), *this / "Mein Ordner");
}

TEST_F(Player, ADoubleClickOpensTheFolderOnce) {
    ForceDirectories(*this / "Texte");
    SetButton("coBrowse", {"TEXTE"});
    Save();
    QProcess& player = Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.DoubleClick(menu, OnButton);
    ASSERT_TRUE(WasCalled("xdg-open"));
    Desktop.Close(menu);
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
    EXPECT_THAT(Programs.Calls("xdg-open"), ElementsAre(ElementsAre(*this / "Texte")));
}

TEST_F(Player, APictureViewerOpensWholeAndCentredOnAScreenSmallerThanItsStoredSize) {
    FilledImage({40, 30}, Qt::red).save(*this / "Bild.png");
    Options.ImgWndStoreSize = true;
    SetButton("coViewImg", {"Bild.png", "Bild"});
    Save();
    const QString settings = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Vantrelo/Lumid Reader/Settings.ini";
    ForceDirectories(ExtractFilePath(settings));
    TQivIni(settings).WriteInteger("WndStates", "TViewImgFormWidth", 5000);
    TQivIni(settings).WriteInteger("WndStates", "TViewImgFormHeight", 5000);

    QProcess& player = Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.Click(menu, OnButton);
    const TDesktopWindow viewer = Desktop.WaitForWindow("Bild");
    const QRect frame = Desktop.FrameGeometry(viewer);
    const QRect screen({0, 0}, Screen);
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x'
                                        << frame.height();
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1) << frame.y() << ' ' << frame.height();
    Desktop.Close(viewer);
    Desktop.Close(menu);
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
}

TEST_F(Player, OpensADocumentFromAContainerAndDeletesItAtTheEnd) {
    Write("Brief.txt", "Vertraulich");
    Pack("Brief.txt.qyv", {"-mem=AES256", "-pgeheim", "Brief.txt"});
    WritePassword(Project.ProjectSettings, pwContainer, "geheim");
    SetButton("coExecute", {"Brief.txt.qyv"});
    Save();
    QProcess& player = Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.Click(menu, OnButton);
    ASSERT_TRUE(WasCalled("xdg-open"));
    const QString folder = TDecryptDir().Path();
    EXPECT_THAT(Programs.Calls("xdg-open"), ElementsAre(ElementsAre(folder + "Brief.txt")));
    EXPECT_EQ(ReadFileBytes(folder + "Brief.txt"), "Vertraulich");

    Desktop.Close(menu);
    EXPECT_EQ(Desktop.WaitForExit(player), 0);
    EXPECT_FALSE(DirectoryExists(folder));
}

TEST_F(Player, UnzipsAnArchiveAndRunsItsProgram) {
    ForceDirectories(*this / "bin");
    QFile::copy(Programs.Add("install"), *this / "bin/install");
    Pack("Paket.zip", {"bin"});
    const TTempDir target;
    Options.DestPathIdx = 6;
    Options.eDestPath = target.Path();
    SetButton("coExecute", {"Paket.zip", "bin\\install", "-q"});
    Save();
    Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.Click(menu, OnButton);
    ASSERT_TRUE(Eventually([&] { return Desktop.ActiveWindow() && Desktop.ActiveWindow() != menu; }));
    Desktop.Press("Return");
    ASSERT_TRUE(WasCalled("install"));
    EXPECT_THAT(Programs.Calls("install"), ElementsAre(ElementsAre("-q")));
    EXPECT_THAT(target.Files(), ElementsAre("bin/install"));
}

TEST_F(Player, ASecondStartBringsTheFirstPlayerToTheFront) {
    Save();
    QProcess& first = Run({"restore=1"});
    const TDesktopWindow menu = WaitForMenu();
    Desktop.Minimize(menu);
    EXPECT_EQ(Desktop.WaitForExit(Run({"file=MENU.JIX", "restore=2"})), 0);
    EXPECT_EQ(WaitForMenu(), menu);

    Desktop.Close(menu);
    EXPECT_EQ(Desktop.WaitForExit(first), 0);
    EXPECT_THAT(Restored, ElementsAre(1));
    Run();
    WaitForMenu();
}

TEST_F(Player, ComesBackWhenTheMenuThatItStartedEnds) {
    SetButton("coExecute", {"Mehr\\Zwei.jix"});
    Save();
    ForceDirectories(*this / "Mehr");
    Options.eCDName = "Zweites";
    Save("Mehr/Zwei.jix");
    Run();
    const TDesktopWindow first = WaitForMenu();
    Desktop.Click(first, OnButton);
    const TDesktopWindow second = WaitForMenu("Zweites");
    Desktop.Minimize(first);

    BroadcastMessage(RestoreCallerMessage, 0);
    EXPECT_FALSE(Desktop.IsShown(first));
    Desktop.Close(second);
    EXPECT_EQ(WaitForMenu(), first);
}

TEST_F(Player, HidesTheTaskBarUnlessItIsMinimised) {
    Run({"about"});
    const TDesktopWindow bar = WaitForDialog("Info über...");
    const QString type = "_NET_WM_WINDOW_TYPE";
    Desktop.WaitForExit(Desktop.Start("xprop", {"-id", bar.Id, "-f", type, "32a", "-set", type, type + "_DOCK"}));
    Options.cbHideTaskBar = true;
    SetButton("coMinimize");
    Save();
    Run();
    const TDesktopWindow menu = WaitForMenu();
    Desktop.WaitUntilGone(bar);

    Desktop.Click(menu, OnButton);
    EXPECT_TRUE(Desktop.WaitForWindow(bar.Title));
    Desktop.Activate(menu);
    Desktop.WaitUntilGone(bar);
    Desktop.Close(menu);
    EXPECT_TRUE(Desktop.WaitForWindow(bar.Title));
}

TEST_F(Player, AWindowWithoutABorderIsDraggedByItsPage) {
    Design.ptWndBorder = "bsNone";
    Save();
    Run();
    const TDesktopWindow menu = WaitForMenu();
    EXPECT_EQ(Desktop.Geometry(menu), QRect(200, 150, 400, 300));
    Desktop.MoveMouse(menu, OnPage);
    Desktop.MouseDown();
    EXPECT_TRUE(Eventually([&] {
        Desktop.MoveMouse(menu, OnPage + QPoint(10, 0));
        return Desktop.Geometry(menu).x() > 200;
    }));
    Desktop.MouseUp();
}

TEST_F(Player, GoesOnWithoutMusicWhenTheMediaLibraryDoesNotLoad) {
    for (const char* name : {"libmpv.so.2", "Musik.mp3"})
        Write(name, "defekt");
    Options.eMusik = "Musik.mp3";
    Save();
    Desktop.Start("env", {"LD_LIBRARY_PATH=" + Path(), "LUMID_SOUND_OUTPUT=none", *this / "Start"});
    Desktop.Close(WaitForDialog("Fehler"));
    WaitForMenu();
}

TEST_F(Player, LoadsTheWebModuleFromBesideItselfWithOrWithoutOpenGL) {
    QFile::link(StagePath("Reader/LumidWeb.so"), *this / "LumidWeb.so");
    Write("Seite.html", "<body style='background: red'>");
    Objects = "object JixO_Web: TJixWebBrowserStub Width = 100 Height = 100 URL = 'Seite.html' end";
    Save();
    for (const char* integration : {"none", ""}) {
        qputenv("QT_XCB_GL_INTEGRATION", integration);
        QProcess& player = Run();
        const TDesktopWindow menu = WaitForMenu();
        EXPECT_TRUE(Eventually([&] { return Desktop.PixelAt(menu, {50, 50}) == Qt::red; }));
        Desktop.Close(menu);
        EXPECT_EQ(Desktop.WaitForExit(player), 0);
    }
}
