#pragma once

#include "platform/Paths.h"

// Text operations on paths. They take either separator and never look at the file system.

/// "C:\a\b.txt" gives "b.txt", "C:\a\", "C:\a" and ".txt".
QString ExtractFileName(const QString& path);
QString ExtractFilePath(const QString& path);
QString ExtractFileDir(const QString& path);
QString ExtractFileExt(const QString& path);

/// "C:", "\\server\share", or on POSIX systems the leading "/"; empty for a relative path.
QString ExtractFileDrive(const QString& path, TPathStyle style = HostPathStyle());

/// `extension` includes its point.
QString ChangeFileExt(const QString& path, const QString& extension);

/// The separator that continues `path`: the last one it holds, else the system's.
QChar PathDelimOf(QStringView path);

/// An empty path stays empty.
QString IncludeTrailingPathDelimiter(const QString& path);
QString ExcludeTrailingPathDelimiter(const QString& path);

/// Equal apart from case and the kind of separator.
bool SameFileName(const QString& a, const QString& b);

/// "*" and "?" without regard to case; "*.*" matches every name, also one without a point.
bool MatchesMask(QStringView name, QStringView mask);
