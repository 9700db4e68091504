#include "platform/Arguments.h"

#include <QRegularExpression>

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

/// Also quotes what only the interpreter of a batch file would trip over.
QString Quoted(QString argument) {
    static const QRegularExpression special(R"([\s"&|<>^(),;]|^$)");
    static const QRegularExpression quote(R"re((\\*)")re");
    if (!argument.contains(special))
        return argument;
    argument.replace(quote, R"(\1\1\")");
    // The closing quote goes in front of trailing backslashes, where nobody takes it for an escaped one.
    qsizetype end = argument.size();
    while (end > 0 && argument[end - 1] == u'\\')
        --end;
    return u'"' + argument.insert(end, u'"');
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

QStringList SplitAtUnquotedBlanks(QStringView commandLine) {
    static const QRegularExpression argument(R"re((?:"[^"]*"?|[^ \t"]+)+)re");
    QStringList arguments;
    for (const QRegularExpressionMatch& match : argument.globalMatch(commandLine.toString()))
        arguments << match.captured().remove(u'"');
    return arguments;
}

QString JoinArguments(const QStringList& arguments) {
    QStringList parts;
    for (const QString& argument : arguments)
        parts << Quoted(argument);
    return parts.join(u' ');
}
