#pragma once

#include <QString>

// Small text files as a whole. A file that cannot be read or written throws EInOutError.

/// Writes the text as it is, in ANSI.
void SaveTextFile(const QString& fileName, const QString& text);

/// Empty for a missing file. With `useStringList` a byte-order mark is followed and every line ends with CR LF;
/// without it the file is ANSI and CR LF stands only between the lines.
QString LoadTextFile(const QString& fileName, bool useStringList);

/// What stands between the first `startMark` and the next `endMark` or the end, in any case and across lines.
QString ReadFileTextBetween(const QString& fileName, const QString& startMark, const QString& endMark);
