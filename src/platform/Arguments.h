#pragma once

#include <QStringList>

/// Splits a command line by the rules of Windows: blanks separate, double quotes group, and backslashes are
/// special only directly before a double quote. No other character has a meaning.
QStringList SplitArguments(QStringView commandLine);
