#pragma once

#include <QStringList>

/// Where dictionaries are looked for, in this order: `dictDir` unless it is empty, the program's folder, and the
/// system's shared folders named `systemFolder`.
QStringList DictionaryFolders(const QString& dictDir, const QString& systemFolder);

/// The first file of that name in the folders; empty when there is none.
QString FindDictionaryFile(const QStringList& folders, const QString& name);

/// A dictionary names its own encoding. One that we do not know is taken for Latin-1.
QByteArray ToDictionaryText(const QString& text, const char* encoding);
QString FromDictionaryText(QByteArrayView bytes, const char* encoding);
