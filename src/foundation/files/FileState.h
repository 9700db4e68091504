#pragma once

#include <QDateTime>

/// True when another program holds the file open. A file that merely cannot be written is not locked.
bool IsFileLocked(const QString& fileName);
bool IsFileReadOnly(const QString& fileName);

/// `fileTime` counts steps of 100 ns since 1601-01-01 UTC.
QDateTime FileTimeToLocalDateTime(qint64 fileTime);
