#include "platform/CommandLine.h"

#include <QCoreApplication>
#include <QFile>

QStringList ProcessArguments() {
    QFile file("/proc/self/cmdline");
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::arguments().mid(1);

    // Every argument ends with a zero, the last one too.
    QStringList arguments = QFile::decodeName(file.readAll()).split(QChar::Null);
    arguments.removeLast();
    return arguments.mid(1);
}
