// The other program for the tests of the Windows services. It writes its working folder and its arguments, one a line,
// into the file that PROBE_REPORT names; with "send NAME VALUE" it broadcasts. It ends with the number of arguments.

#include "platform/CommandLine.h"
#include "platform/ProgramMessages.h"

#include <QDir>
#include <QSaveFile>

int main(int, char**) {
    const QStringList arguments = ProcessArguments();
    if (arguments.value(0) == "send")
        BroadcastMessage(arguments.value(1), arguments.value(2).toInt());

    QSaveFile report(qEnvironmentVariable("PROBE_REPORT"));
    if (report.open(QIODevice::WriteOnly)) {
        report.write((QStringList(QDir::currentPath()) + arguments).join(u'\n').toUtf8());
        report.commit();
    }
    return int(arguments.size());
}
