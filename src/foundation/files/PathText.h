#pragma once

#include <QString>

// Joining and taking apart paths as text. Either separator counts, and nothing here looks at the file system.

/// Puts one separator between the parts, in place of one that `name` begins with, alone or after a point.
/// An empty part gives the other unchanged.
QString CombinePath(const QString& path, const QString& name);
QString CombinePath3(const QString& a, const QString& b, const QString& c);

/// The same for names with one fixed separator, such as addresses and registry keys.
QString CombinePathChar(const QString& path, const QString& name, QChar separator);

/// False for a name that ends with its point.
bool HasFileExt(const QString& fileName);
QString StripFileExt(const QString& fileName);

/// Replaces the extension. Here and below `ext` may lack its point.
QString ForceFileExt(const QString& fileName, const QString& ext);

/// Adds the extension, unless the name already ends with exactly that and `force` is off.
QString AppendFileExt(const QString& fileName, const QString& ext, bool force = false);

/// "C:\A\B\" and "C:\A\B" both give "C:\A\".
QString ParentDir(const QString& path);

/// A root keeps its separator.
QString StripTrailingBackslash(const QString& path);

bool SameFolder(const QString& a, const QString& b);
bool IsUncPath(QStringView path);
bool HasDriveLetter(QStringView path);
bool IsUrl(QStringView text);
