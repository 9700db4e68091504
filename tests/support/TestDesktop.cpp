#include "support/TestDesktop.h"

#include "support/Test.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

namespace {

constexpr int TimeoutMs = 60'000;

/// Every process on a desktop inherits this variable, by which it is found again.
constexpr char MarkVariable[] = "LUMID_TEST_DESKTOP";

/// No key is taken from the programs, nothing is animated, and a click activates.
constexpr char WindowManagerSettings[] = R"(<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <menu><file>%1</file></menu>
  <mouse><context name="Client">
    <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
  </context></mouse>
</openbox_config>)";

/// Has the kernel send `signal` should the test crash or be killed.
void StartBoundToTest(QProcess& process, const QString& signal, const QStringList& command) {
    process.start("setpriv", QStringList{"--pdeathsig", signal, "--"} + command);
    EXPECT_TRUE(process.waitForStarted(TimeoutMs)) << command.first();
}

QString ButtonNumber(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "1" : button == Qt::MiddleButton ? "2" : "3";
}

QString Captured(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).captured(1);
}

/// Reads the XWD format, in which the X server keeps its screen.
QImage ImageOfDump(const QByteArray& dump) {
    enum { HeaderSize = 0, Width = 4, Height = 5, BytesPerLine = 12, ColorCount = 19, FieldCount = 25 };
    constexpr int BytesPerColor = 12;
    if (dump.size() < FieldCount * 4)
        return {};
    const auto field = [&](int index) { return qFromBigEndian<qint32>(dump.constData() + 4 * index); };
    const char* pixels = dump.constData() + field(HeaderSize) + field(ColorCount) * BytesPerColor;
    const QImage screen(reinterpret_cast<const uchar*>(pixels), field(Width), field(Height), field(BytesPerLine),
                        QImage::Format_RGB32);
    // The fourth byte of each pixel is arbitrary; the detour makes it opaque.
    return screen.convertToFormat(QImage::Format_RGB888).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TTestDesktop::TTestDesktop(QSize screen) {
    StartScreen(screen);
    StartWindowManager();
}

TTestDesktop::~TTestDesktop() {
    EXPECT_TRUE(Eventually([this] {
        const QStringList left = ProcessesOnDesktop();
        if (!left.isEmpty())
            QProcess::execute("sh", QStringList{"-c", R"(kill -KILL "$@" 2>/dev/null)", "sh"} + left);
        return left.isEmpty();
    }));
    for (const auto& program : FPrograms)
        program->waitForFinished(TimeoutMs);
    FServer.terminate();
    FServer.waitForFinished(TimeoutMs);
}

void TTestDesktop::StartScreen(QSize size) {
    // The server picks a free display itself, and names it once it accepts connections.
    StartBoundToTest(FServer, "TERM",
                     {"Xvfb", "-displayfd", "1", "-screen", "0",
                      QString("%1x%2x24").arg(size.width()).arg(size.height()), "-dpi", "96", "-fbdir", FFolder.Path(),
                      "-nolisten", "tcp", "-nocursor", "-noreset"});
    while (!FServer.canReadLine())
        ASSERT_TRUE(FServer.waitForReadyRead(TimeoutMs)) << FServer.readAllStandardError().constData();
    FDisplay = ':' + FServer.readLine().trimmed();
}

void TTestDesktop::StartWindowManager() {
    const QString menu = FFolder.Write("menu.xml", R"(<openbox_menu xmlns="http://openbox.org/3.4/menu"/>)");
    const QString settings = FFolder.Write("rc.xml", QString(WindowManagerSettings).arg(menu).toUtf8());
    // A window that appears while openbox is still starting can be overlooked; the start-up command runs after that.
    Start("openbox",
          {"--sm-disable", "--config-file", settings, "--startup", QString("touch '%1'").arg(FFolder / "ready")});
    ASSERT_TRUE(Eventually([this] { return QFile::exists(FFolder / "ready"); }, TimeoutMs));
}

QProcessEnvironment TTestDesktop::Environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", FDisplay);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert(MarkVariable, FFolder.Path());
    return environment;
}

QStringList TTestDesktop::ProcessesOnDesktop() const {
    const QByteArray mark = MarkVariable + ('=' + QFile::encodeName(FFolder.Path())) + '\0';
    QStringList found;
    for (const QString& id : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile environment("/proc/" + id + "/environ");
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().contains(mark))
            found << id;
    }
    return found;
}

QString TTestDesktop::Ask(const QString& tool, const QStringList& arguments) const {
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(tool, arguments);
    EXPECT_TRUE(process.waitForFinished(TimeoutMs)) << tool << ": " << process.errorString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QProcess& TTestDesktop::Start(const QString& program, const QStringList& arguments, const QString& workingFolder) {
    QProcess& process = *FPrograms.emplace_back(std::make_unique<QProcess>());
    process.setProcessEnvironment(Environment());
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartBoundToTest(process, "KILL", QStringList{program} + arguments);
    return process;
}

int TTestDesktop::WaitForExit(QProcess& program) {
    const bool ended = Eventually([&] { return program.state() == QProcess::NotRunning; }, TimeoutMs);
    EXPECT_TRUE(ended) << "Still running: " << program.arguments().join(' ');
    return ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

QList<TDesktopWindow> TTestDesktop::Windows() const {
    static const QRegularExpression row(R"(^(0x\w+) +\S+ +\S+ (.*)$)", QRegularExpression::MultilineOption);
    QList<TDesktopWindow> windows;
    for (const QRegularExpressionMatch& match : row.globalMatch(Ask("wmctrl", {"-l"})))
        windows.append({QString::number(match.captured(1).toUInt(nullptr, 0)), match.captured(2)});
    return windows;
}

TDesktopWindow TTestDesktop::Find(const QString& title) const {
    TDesktopWindow newest;
    for (const TDesktopWindow& window : Windows()) {
        if (window.Title.contains(title))
            newest = window;
    }
    return newest;
}

TDesktopWindow TTestDesktop::WaitForWindow(const QString& title) const {
    TDesktopWindow window;
    EXPECT_TRUE(Eventually([&] { return (window = Find(title)) && IsShown(window); }, TimeoutMs))
        << "No window \"" << title << "\" among\n"
        << Ask("wmctrl", {"-l"});
    return window;
}

void TTestDesktop::WaitUntilGone(const TDesktopWindow& window) const {
    EXPECT_TRUE(Eventually([&] { return !Windows().contains(window) && !IsShown(window); }, TimeoutMs)) << window.Title;
}

QList<TDesktopWindow> TTestDesktop::Stacking() const {
    static const QRegularExpression id("0x[0-9a-f]+");
    const QList<TDesktopWindow> windows = Windows();
    QList<TDesktopWindow> stacked;
    for (const QRegularExpressionMatch& match : id.globalMatch(Ask("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}))) {
        const TDesktopWindow window{QString::number(match.captured().toUInt(nullptr, 0))};
        stacked.append(windows.value(windows.indexOf(window), window));
    }
    return stacked;
}

TDesktopWindow TTestDesktop::ActiveWindow() const {
    const QString id = Ask("xdotool", {"getactivewindow"}).trimmed();
    const QList<TDesktopWindow> windows = Windows();
    return windows.value(windows.indexOf(TDesktopWindow{id}));
}

bool TTestDesktop::IsShown(const TDesktopWindow& window) const {
    return window && Ask("xwininfo", {"-id", window.Id}).contains("Map State: IsViewable");
}

QRect TTestDesktop::Geometry(const TDesktopWindow& window) const {
    // Without an id the tools would wait for the user to pick a window.
    const QString facts = window ? Ask("xwininfo", {"-id", window.Id}) : QString();
    const auto number = [&](const QString& name) { return Captured(facts, "\n +" + name + ": +(-?\\d+)").toInt(); };
    return {number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")};
}

QRect TTestDesktop::FrameGeometry(const TDesktopWindow& window) const {
    const QStringList extents = Property(window, "_NET_FRAME_EXTENTS").split(", ");
    if (extents.size() != 4)
        return {};
    return Geometry(window).adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

QString TTestDesktop::Property(const TDesktopWindow& window, const QString& name) const {
    return window ? Captured(Ask("xprop", {"-id", window.Id, name}), " = (.*)") : QString();
}

void TTestDesktop::Activate(const TDesktopWindow& window) const {
    ASSERT_TRUE(window);
    Ask("xdotool", {"windowactivate", window.Id});
    EXPECT_TRUE(Eventually([&] { return ActiveWindow() == window; }, TimeoutMs)) << window.Title;
}

void TTestDesktop::Minimize(const TDesktopWindow& window) const {
    ASSERT_TRUE(window);
    Ask("xdotool", {"windowminimize", window.Id});
    EXPECT_TRUE(Eventually([&] { return !IsShown(window); }, TimeoutMs)) << window.Title;
}

void TTestDesktop::Close(const TDesktopWindow& window) const {
    ASSERT_TRUE(window);
    Ask("wmctrl", {"-i", "-c", window.Id});
}

void TTestDesktop::MoveMouse(const TDesktopWindow& window, QPoint position) const {
    const QPoint target = Geometry(window).topLeft() + position;
    Ask("xdotool", {"mousemove", "--", QString::number(target.x()), QString::number(target.y())});
}

void TTestDesktop::Click(const TDesktopWindow& window, QPoint position, Qt::MouseButton button) const {
    MoveMouse(window, position);
    Ask("xdotool", {"click", "--delay", "1", ButtonNumber(button)});
}

void TTestDesktop::DoubleClick(const TDesktopWindow& window, QPoint position) const {
    MoveMouse(window, position);
    Ask("xdotool", {"click", "--repeat", "2", "--delay", "1", ButtonNumber(Qt::LeftButton)});
}

void TTestDesktop::MouseDown(Qt::MouseButton button) const {
    Ask("xdotool", {"mousedown", ButtonNumber(button)});
}

void TTestDesktop::MouseUp(Qt::MouseButton button) const {
    Ask("xdotool", {"mouseup", ButtonNumber(button)});
}

void TTestDesktop::Type(const QString& text) const {
    Ask("xdotool", {"type", "--", text});
}

void TTestDesktop::Press(const QString& keys) const {
    Ask("xdotool", QStringList{"key", "--"} + keys.split(' '));
}

QImage TTestDesktop::Screenshot() const {
    return ImageOfDump(FFolder.Read("Xvfb_screen0"));
}

QColor TTestDesktop::PixelAt(const TDesktopWindow& window, QPoint position) const {
    return Screenshot().pixelColor(Geometry(window).topLeft() + position);
}
