#pragma once

#include <QFile>
#include <QFileInfo>

#include <memory>

// The plain file operations. Each passes its paths through ResolvePath.

/// False for a folder.
bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);

/// The absolute path without "." and "..", in the system's separators.
QString ExpandFileName(const QString& path);

/// True when the folder exists afterwards.
bool ForceDirectories(const QString& path);
bool RemoveFile(const QString& path);

/// For the copy of a file that was installed or burnt read-only.
bool MakeFileWritable(const QString& path);

/// Never replaces an existing target.
bool RenameFile(const QString& from, const QString& to);

/// The files and folders that match, hidden ones included, sorted without regard to case.
QFileInfoList ListDirectory(const QString& folder, const QString& mask = "*");

/// For walking a tree: an entry of a listing is taken as it is, even with a backslash in its name.
QFileInfoList ListDirectory(const QFileInfo& folder);

/// These throw EInOutError with the file's name and the system's reason.
std::unique_ptr<QFile> OpenFileStream(const QString& path, QIODevice::OpenMode mode);
QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, QByteArrayView bytes);
/// The earlier content survives a failure. It waits for the disk, so it is not for thousands of files.
void ReplaceFileBytes(const QString& path, QByteArrayView bytes);

/// The folder of the running program, with a trailing separator.
QString ProgramDir();
