#include "StartCost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

namespace {

double ResidentMegabytes(const QProcess& program) {
    QFile status(QString("/proc/%1/status").arg(program.processId()));
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return text.mid(text.indexOf("VmRSS:")).simplified().split(' ').value(1).toDouble() / 1024;
}

} // namespace

TStartCost MeasureStart(TTestDesktop& desktop, const QString& program, const QStringList& arguments,
                        const QString& title) {
    constexpr int Runs = 15;
    constexpr int SettleMs = 200;
    constexpr int GiveUpMs = 10'000;
    // It reports every change of the active window at once, where asking again and again would blur the time.
    QProcess& watcher = desktop.Start("xprop", {"-root", "-spy", "_NET_ACTIVE_WINDOW"});
    TStartCost cost;
    for (int run = 0; run < Runs; ++run) {
        while (watcher.waitForReadyRead(SettleMs))
            watcher.readAll();
        QElapsedTimer timer;
        timer.start();
        QProcess& process = desktop.Start(program, arguments);
        watcher.waitForReadyRead();
        while (!title.isEmpty() && !desktop.Find(title) && !timer.hasExpired(GiveUpMs))
            continue;
        cost.Milliseconds = std::min(cost.Milliseconds, timer.nsecsElapsed() / 1e6);
        QThread::msleep(SettleMs);
        cost.Megabytes = ResidentMegabytes(process);
        process.kill();
        process.waitForFinished();
    }
    return cost;
}

TStartCost MeasureEmptyWindow(TTestDesktop& desktop) {
    return MeasureStart(desktop, QApplication::applicationDirPath() + "/empty_window", {});
}
