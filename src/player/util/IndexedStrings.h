#pragma once

#include <QStringList>

class TCustomIniFile;

// A list as keys that are numbered from 0, without a count: the first missing number ends it. As comma text, an item
// of several lines fits one line of the file.

void WriteIndexedStrings(TCustomIniFile& ini, const QString& keyPrefix, const QString& section,
                         const QStringList& strings, bool asCommaText);
QStringList ReadIndexedStrings(const TCustomIniFile& ini, const QString& keyPrefix, const QString& section,
                               bool fromCommaText);

/// For a list that has the section to itself.
void SaveIndexedSection(TCustomIniFile& ini, const QString& section, const QStringList& strings, bool asCommaText);
QStringList LoadIndexedSection(const TCustomIniFile& ini, const QString& section, bool fromCommaText);
