#include "platform/Clipboard.h"

#include "support/Test.h"
#include "support/TestDesktop.h"

#include <QCoreApplication>
#include <QMimeData>

namespace {

QProcess& StartProbe(TTestDesktop& desktop, const QString& title) {
    QProcess& probe = desktop.Start(QCoreApplication::applicationDirPath() + "/window_probe", {title});
    desktop.WaitForWindow(title);
    return probe;
}

QByteArray Ask(QProcess& probe, const QByteArray& command) {
    if (!command.isEmpty())
        probe.write(command + '\n');
    EXPECT_TRUE(Eventually([&] { return probe.canReadLine(); })) << command.constData();
    return probe.readLine().trimmed();
}

} // namespace

TEST(Clipboard, CopiedFilesPasteInEveryFileManager) {
    const std::unique_ptr<QMimeData> data(CopiedFiles({"/medium/Neue Bilder/Menü.jix", "/medium/Data"}));
    EXPECT_THAT(data->urls(),
                ElementsAre(QUrl::fromLocalFile("/medium/Neue Bilder/Menü.jix"), QUrl::fromLocalFile("/medium/Data")));
    EXPECT_EQ(data->data("x-special/gnome-copied-files"),
              "copy\nfile:///medium/Neue%20Bilder/Men%C3%BC.jix\nfile:///medium/Data");
}

TEST(ScreenshotKeys, PrintTakesTheScreenAndAltPrintTheActiveWindowWhileTheyAreHeld) {
    TTestDesktop desktop({640, 480});
    QProcess& first = StartProbe(desktop, "Erster");
    const TDesktopWindow window = desktop.Find("Erster");
    QProcess& second = StartProbe(desktop, "Zweiter");
    EXPECT_EQ(Ask(first, "take-screenshot-keys"), "keys taken");
    EXPECT_EQ(Ask(second, "take-screenshot-keys"), "keys not taken");

    desktop.Activate(window);
    // Left, right, top, bottom.
    const QStringList frame = desktop.Property(window, "_NET_FRAME_EXTENTS").split(", ");
    ASSERT_THAT(frame, SizeIs(4));
    const QSize framed = desktop.Geometry(window).size() +
                         QSize(frame[0].toInt() + frame[1].toInt(), frame[2].toInt() + frame[3].toInt());
    const QByteArray windowPicture = QString("picture %1x%2 #0000ff").arg(framed.width()).arg(framed.height()).toUtf8();
    // A lock key goes on and off again around the two.
    for (const QString lock : {"", "Caps_Lock", "Num_Lock"}) {
        SCOPED_TRACE(lock.toStdString());
        desktop.Press((lock + " Print alt+Print " + lock).trimmed());
        EXPECT_THAT(Ask(first, {}).toStdString(), testing::StartsWith("picture 640x480 "));
        EXPECT_EQ(Ask(first, {}), windowPicture);
    }

    EXPECT_EQ(Ask(first, "release-screenshot-keys"), "keys released");
    EXPECT_EQ(Ask(second, "take-screenshot-keys"), "keys taken");
    desktop.Press("alt+Print");
    EXPECT_EQ(Ask(second, {}), windowPicture);
}
