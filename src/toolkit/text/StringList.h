#pragma once

#include <QStringList>

// A string list is a QStringList; these are its text forms.

/// Splits at CR LF, CR or LF. A break at the very end starts no further line.
QStringList TextToLines(QStringView text);

/// Ends every line, the last one too, with CR LF.
QString LinesToText(const QStringList& lines);

/// Joins with commas, quoting the items that hold a blank, comma, double quote or control character.
QString ToCommaText(const QStringList& items);

/// The reverse; unquoted text is also split at blanks.
QStringList FromCommaText(QStringView text);

/// The two sides of the first "=" of a line; both are empty when it has none.
QString NameOfLine(QStringView line);
QString ValueOfLine(QStringView line);

/// The first "Name=Value" line with that name in any case, or -1.
int IndexOfName(const QStringList& lines, QStringView name);
QString ValueOfName(const QStringList& lines, QStringView name);
