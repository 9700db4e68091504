#pragma once

#include <QStringList>

/// The arguments of this process without the program's own path, before Qt has removed any of its own. Where the
/// system hands over one unsplit line, double quotes group an argument and a backslash escapes nothing, since
/// folder names end with one.
QStringList ProcessArguments();
