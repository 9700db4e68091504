#pragma once

#include <QString>

// A path in memory may hold either separator. What a file stores has backslashes, what the user sees has the
// system's own, and what reaches the file system has been through ResolvePath.

enum TPathStyle { pathWindows, pathPosix };

TPathStyle HostPathStyle();

/// The system's own separator, which every routine uses that has to add one.
QChar PathDelim();

constexpr bool IsPathDelim(QChar c) {
    return c == u'\\' || c == u'/';
}

/// The name under which the file system knows `path`: each component is found without regard to case, an exact
/// match first. Components that do not exist stay as written, so the result also serves for creating a file.
QString ResolvePath(const QString& path);

/// `path` with the system's separators; it does not look at the file system.
inline QString ToNativePath(QString path) {
    return path.replace(u'\\', PathDelim()).replace(u'/', PathDelim());
}

/// `path` with backslashes, as projects store it.
inline QString ToStoredPath(QString path) {
    return path.replace(u'/', u'\\');
}
