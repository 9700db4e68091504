#include "platform/SystemFacts.h"

#include <QSysInfo>

TSystemFacts QuerySystemFacts() {
    const QMap<QString, int> architectures = {{"i386", 0}, {"ia64", 6}, {"x86_64", 9}};
    return {.OtherSystemName = QSysInfo::prettyProductName(),
            .Architecture = architectures.value(QSysInfo::currentCpuArchitecture(), -1)};
}
