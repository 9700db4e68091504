#pragma once

#include <QString>

/// Whether the system starts a medium by itself when it appears, which the user's policy can forbid for each type of
/// drive.
bool HasAutorun();

/// The upper-case letters of all real and virtual drives, in order.
QString GetDriveLetters();

/// The top folder of the medium that holds `folder`. Where that would be the root of the whole file system, which is
/// nobody's medium, it is `folder` itself.
QString DriveRootOf(const QString& folder);

/// The folder under which the drive with this letter is reached, with a trailing separator.
QString DriveRoot(QChar letter);

// A virtual drive leads to a folder until it is removed or the user logs off. Only the result tells of a failure.

bool DefineVirtualDrive(QChar letter, const QString& folder);
/// Whichever program has defined it. A real drive stays.
bool RemoveVirtualDrive(QChar letter);
/// Empty for a letter that is no virtual drive.
QString GetVirtualDriveTarget(QChar letter);

inline QString WithTrailingBackslash(const QString& path) {
    return path.endsWith(u'\\') ? path : path + u'\\';
}
