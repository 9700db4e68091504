#pragma once

#include <QStringList>

/// Splits a command line by the rules of Windows: blanks separate, double quotes group, and backslashes are
/// special only directly before a double quote. No other character has a meaning.
QStringList SplitArguments(QStringView commandLine);

/// Splits the command line of one of our own programs: double quotes group, and a backslash is never special.
QStringList SplitAtUnquotedBlanks(QStringView commandLine);

/// The line that SplitArguments takes apart into `arguments`. So does SplitAtUnquotedBlanks, unless they hold quotes.
QString JoinArguments(const QStringList& arguments);
