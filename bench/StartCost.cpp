#include "StartCost.h"

#include "Memory.h"
#include "support/TestDesktop.h"
#include "toolkit/Exception.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int Runs = 20;
constexpr int SettleMs = 200;

/// Reads the reports of an "xprop -spy" up to one with `text`. It reports every change at once, where asking again
/// and again would blur the time.
QByteArray AwaitReport(QProcess& watcher, const QByteArray& text) {
    QByteArray line;
    while (!line.contains(text)) {
        if (!watcher.canReadLine() && !watcher.waitForReadyRead())
            throw Exception("The program showed no window.");
        line = watcher.readLine();
    }
    return line;
}

void MeasureStart(TTestDesktop& desktop, QProcess& activeWindow, const TProgramStart& start, TStartCost& cost) {
    while (activeWindow.waitForReadyRead(SettleMs))
        activeWindow.readAll();
    QElapsedTimer timer;
    timer.start();
    QProcess& process = desktop.Start(start.Program, start.Arguments);
    const QByteArray window = AwaitReport(activeWindow, "0x").simplified().split(' ').last();
    if (!start.Title.isEmpty())
        AwaitReport(desktop.Start("xprop", {"-id", window, "-spy", "_NET_WM_NAME"}), start.Title.toUtf8());
    cost.Milliseconds = std::min(cost.Milliseconds, timer.nsecsElapsed() / 1e6);

    QThread::msleep(SettleMs);
    cost.Megabytes = std::max(cost.Megabytes, StatusMegabytes("VmRSS", QString::number(process.processId())));
    process.kill();
    process.waitForFinished();
}

} // namespace

std::vector<TStartCost> MeasureStarts(const std::vector<TProgramStart>& programs) {
    TTestDesktop desktop;
    QProcess& activeWindow = desktop.Start("xprop", {"-root", "-spy", "_NET_ACTIVE_WINDOW"});
    activeWindow.waitForReadyRead();
    activeWindow.readAll();
    std::vector<TStartCost> costs(programs.size());
    for (int run = 0; run < Runs; ++run) {
        for (size_t i = 0; i < programs.size(); ++i)
            MeasureStart(desktop, activeWindow, programs[i], costs[i]);
    }
    return costs;
}

TProgramStart EmptyWindow() {
    return {QApplication::applicationDirPath() + "/empty_window"};
}

TProgramStart TextWindow() {
    return {QApplication::applicationDirPath() + "/text_window"};
}
