#pragma once

#include <QStringList>

// The command line of all three programs: switches ("about") and values ("file=a.jix"). One "-" or "/" may stand
// before a name, and its case is ignored.

/// The arguments of this process without the program's path, until somebody replaces them.
QStringList& Params();

/// `index` counts from 1; there is an empty text beyond the last argument.
QString ParamStr(int index);
bool ParamMatches(int index, const QString& name);
bool ParamMatchesValue(int index, const QString& name);

bool HasParam(const QString& name);
bool HasParamValue(const QString& name);

/// The value of the first such argument, without double quotes around it; empty when there is none.
QString GetParamValue(const QString& name);
