#include "support/TestDesktop.h"

#include "support/Test.h"

#include <QCoreApplication>

namespace {

QProcess& StartProbe(TTestDesktop& desktop, const QStringList& arguments) {
    return desktop.Start(QCoreApplication::applicationDirPath() + "/window_probe", arguments);
}

QByteArray NextReport(QProcess& probe) {
    EXPECT_TRUE(Eventually([&] { return probe.canReadLine(); }));
    return probe.readLine().trimmed();
}

/// A desktop with one active window.
class DesktopServices : public testing::Test {
protected:
    DesktopServices() { Desktop.Activate(Window); }

    TDesktopWindow Another(const QStringList& arguments) {
        StartProbe(Desktop, arguments);
        return Desktop.WaitForWindow(arguments.first());
    }

    TTestDesktop Desktop;
    QProcess& Probe = StartProbe(Desktop, {"Menu"});
    TDesktopWindow Window = Desktop.WaitForWindow("Menu");
};

} // namespace

TEST(TestDesktop, DrivesAProgram) {
    TTestDesktop desktop({640, 480});
    const TTestDesktop neighbour({320, 200});
    QProcess& probe = StartProbe(desktop, {"Größe"});
    const TDesktopWindow window = desktop.WaitForWindow("Größe");
    EXPECT_THAT(neighbour.Windows(), IsEmpty());
    EXPECT_EQ(desktop.Geometry(window).size(), QSize(300, 200));
    EXPECT_TRUE(Eventually([&] { return desktop.PixelAt(window, {0, 0}) == Qt::blue; }));
    EXPECT_NE(desktop.PixelAt(window, {0, -2}), Qt::blue);

    desktop.Activate(window);
    desktop.Click(window, {12, 34});
    EXPECT_EQ(NextReport(probe), "click 12 34");
    desktop.Type("-a B\\");
    EXPECT_TRUE(desktop.WaitForWindow("Größe-a B\\"));

    desktop.Close(window);
    desktop.WaitUntilGone(window);
    EXPECT_EQ(desktop.WaitForExit(probe), 0);
}

TEST(TestDesktop, LeavesNoProcessBehind) {
    QFile orphan;
    {
        TTestDesktop desktop({320, 200});
        const QByteArray id = NextReport(desktop.Start("sh", {"-c", "setsid sleep 600 & echo $!"}));
        orphan.setFileName("/proc/" + id + "/cwd");
        EXPECT_TRUE(orphan.exists());
    }
    EXPECT_TRUE(Eventually([&] { return !orphan.exists(); }));
}

TEST_F(DesktopServices, BringsAMinimisedWindowInFrontOfAnotherProgram) {
    Desktop.Minimize(Window);
    Desktop.Activate(Another({"Other"}));
    Probe.write("front\n");
    EXPECT_TRUE(Eventually([&] { return Desktop.ActiveWindow() == Window && Desktop.IsShown(Window); }));
}

TEST_F(DesktopServices, MinimisesAllWindowsAndBringsThemBack) {
    const TDesktopWindow other = Another({"Other"});
    Probe.write("minimize-all\n");
    EXPECT_TRUE(Eventually([&] { return !Desktop.IsShown(other) && !Desktop.IsShown(Window); }));
    Probe.write("restore-all\n");
    EXPECT_TRUE(Eventually([&] { return Desktop.IsShown(other) && Desktop.IsShown(Window); }));
}

TEST_F(DesktopServices, AWindowStartedAfterMinimisingAllIsTheOnlyOneShown) {
    Probe.write("minimize-all\n");
    ASSERT_TRUE(Eventually([&] { return !Desktop.IsShown(Window); }));
    EXPECT_TRUE(Another({"Player"}));
    EXPECT_FALSE(Desktop.IsShown(Window));
}

TEST_F(DesktopServices, TheTaskBarComesBackEvenAfterACrash) {
    const TDesktopWindow bar = Another({"Bar"});
    const QString type = "_NET_WM_WINDOW_TYPE";
    Desktop.WaitForExit(Desktop.Start("xprop", {"-id", bar.Id, "-f", type, "32a", "-set", type, type + "_DOCK"}));
    for (const bool crash : {false, true}) {
        Probe.write("hide-taskbar\nhide-taskbar\n");
        Desktop.WaitUntilGone(bar);
        EXPECT_TRUE(Desktop.IsShown(Window));
        if (crash)
            Probe.kill();
        else
            Probe.write("show-taskbar\n");
        EXPECT_TRUE(Desktop.WaitForWindow("Bar")) << crash;
    }
}

TEST_F(DesktopServices, TheMouseDragsAWindowByItsInside) {
    const QPoint start = Desktop.Geometry(Window).topLeft();
    Desktop.MoveMouse(Window, {100, 150});
    Desktop.MouseDown();
    NextReport(Probe);
    EXPECT_TRUE(Eventually([&] {
        Desktop.MoveMouse(Window, {140, 170});
        return Desktop.Geometry(Window).topLeft() != start;
    }));
    Desktop.MouseUp();
}

TEST_F(DesktopServices, TheSystemMenuHoldsTheEntryAndTheWindowCommands) {
    const auto choose = [&](const QString& opening, const QString& letter) {
        const QPoint inMenu(10, 30);
        ASSERT_TRUE(Eventually([&] { return Desktop.PixelAt(Window, inMenu) == Qt::blue; }));
        Desktop.Press(opening);
        ASSERT_TRUE(Eventually([&] { return Desktop.PixelAt(Window, inMenu) != Qt::blue; }));
        Desktop.Press(letter);
    };
    choose("alt+space", "i");
    EXPECT_EQ(NextReport(Probe), "info");
    // The window commands speak the system's language; above the entry comes the one that closes.
    choose("alt+shift+space", "Up Up Return");
    EXPECT_EQ(Desktop.WaitForExit(Probe), 0);
}
