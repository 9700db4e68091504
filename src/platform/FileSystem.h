#pragma once

#include <QFileInfo>

#include <functional>
#include <optional>

// What Qt does not tell or do about files. The paths have been through ResolvePath.

enum TFileAttribute {
    faArchive = 0x001,
    faHidden = 0x002,
    faReadOnly = 0x004,
    faSystem = 0x008,
    faCompressed = 0x010,
    faEncrypted = 0x020,
    faTemporary = 0x040,
    faOffline = 0x080,
    faReparsePoint = 0x100,
    faSparseFile = 0x200,
};
using TFileAttributes = QFlags<TFileAttribute>;

TFileAttributes FileAttributesOf(const QFileInfo& file);

/// True when another program has the file open or runs it.
bool IsFileHeldOpen(const QString& path);

/// Told how many more bytes are done; false stops the copy.
using TCopyProgress = std::function<bool(qint64 bytes)>;

/// Copies to a new, writable file that keeps the time and the right to execute. Returns the reason of a failure,
/// which is empty for a stopped copy; either way no part of the target is left.
std::optional<QString> CopyToNewFile(const QString& source, const QString& target, const TCopyProgress& progress);

/// An existing path with the long names and the letter case that the file system has stored.
QString PathAsOnDisk(const QString& path);

/// The full path of what `path` leads to, past every link and virtual drive; empty when that does not exist.
/// Unlike Qt it takes a Windows shortcut for the file that it is.
QString FinalPath(const QString& path);

/// Waits until `source` is on the disk, then gives it the name and the rights of `target` in one step: at every moment
/// that name stands for a whole file. Returns the reason of a failure.
std::optional<QString> FlushAndReplace(const QString& source, const QString& target);

/// Makes or takes over a folder that no other user can enter, hidden where that is an attribute. Anybody can plant a
/// name in a shared place, so a link or another user's folder is refused.
bool MakePrivateFolder(const QString& path);
