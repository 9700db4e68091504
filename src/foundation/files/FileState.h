#pragma once

#include <QDateTime>
#include <QFileInfo>

/// True when another program holds the file open. A file that merely cannot be written is not locked.
bool IsFileLocked(const QString& fileName);
/// Throws EInOutError, with a request to close it there, for a locked file.
void RequireUnlockedFile(const QString& fileName);
bool IsFileReadOnly(const QString& fileName);

/// False for a link to a folder, which a walk through a tree must not enter.
inline bool IsRealFolder(const QFileInfo& entry) {
    return entry.isDir() && !entry.isSymLink() && !entry.isJunction();
}

/// `fileTime` counts steps of 100 ns since 1601-01-01 UTC.
QDateTime FileTimeToLocalDateTime(qint64 fileTime);
