#include "platform/Arguments.h"

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

/// Takes the argument that `rest` begins with off it.
QString TakeArgument(QStringView& rest) {
    QString argument;
    bool quoted = false;
    qsizetype backslashes = 0;
    for (; !rest.isEmpty() && (quoted || !IsBlank(rest.front())); rest = rest.mid(1)) {
        const QChar c = rest.front();
        if (c != u'"') {
            argument += c;
            backslashes = c == u'\\' ? backslashes + 1 : 0;
            continue;
        }
        // Before a quote each pair of backslashes stands for one, and an odd one makes the quote a character.
        argument.chop((backslashes + 1) / 2);
        if (backslashes % 2 == 1) {
            argument += c;
        } else if (quoted && rest.startsWith(u"\"\"")) {
            argument += c;
            rest = rest.mid(1);
        } else {
            quoted = !quoted;
        }
        backslashes = 0;
    }
    return argument;
}

} // namespace

QStringList SplitArguments(QStringView commandLine) {
    QStringList arguments;
    while (!commandLine.isEmpty()) {
        if (IsBlank(commandLine.front()))
            commandLine = commandLine.mid(1);
        else
            arguments << TakeArgument(commandLine);
    }
    return arguments;
}
