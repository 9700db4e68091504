#pragma once

#include "platform/Drives.h"

#include <QString>

/// The folder of the running program, with a trailing separator.
QString AppFolder();
QString AppFilePath(const QString& name);

/// Without a trailing separator; empty on other systems.
QString GetWindowsDir();

/// With a trailing separator.
QString GetTempDir();

/// The first letter from `startLetter` on that no drive has, or '0'.
QChar FindFreeDriveLetter(QChar startLetter);

/// The path as the file system spells it; unchanged when it does not exist or lies on a server.
QString GetDiskPathName(const QString& path);
