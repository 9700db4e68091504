#include "Memory.h"

#include "toolkit/io/Files.h"

#include <QRegularExpression>

double StatusMegabytes(const QString& key, const QString& process) {
    const QString status = ReadFileBytes("/proc/" + process + "/status");
    return QRegularExpression(key + ":\\s*(\\d+)").match(status).captured(1).toDouble() / 1024;
}

double PeakMegabytes(const TWork& work) {
    // Sets the peak back to what the process holds now.
    WriteFileBytes("/proc/self/clear_refs", "5");
    work();
    return StatusMegabytes("VmHWM");
}
