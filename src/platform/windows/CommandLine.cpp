#include "platform/CommandLine.h"

#include "platform/Arguments.h"
#include "platform/windows/Win32.h"

QStringList ProcessArguments() {
    return SplitAtUnquotedBlanks(QString::fromWCharArray(GetCommandLineW())).mid(1);
}
