#include "toolkit/io/Files.h"

#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace {

[[noreturn]] void ThrowFileError(const QFileDevice& file, const QString& whatFailed) {
    throw EInOutError(
        Format("Datei \"%s\" kann nicht %s werden. %s", ToNativePath(file.fileName()), whatFailed, file.errorString()));
}

} // namespace

bool FileExists(const QString& path) {
    return QFileInfo(ResolvePath(path)).isFile();
}

bool DirectoryExists(const QString& path) {
    return QFileInfo(ResolvePath(path)).isDir();
}

QString ExpandFileName(const QString& path) {
    if (path.isEmpty())
        return {};
    const QString full = ToNativePath(QDir::cleanPath(QDir::current().absoluteFilePath(ToNativePath(path))));
    return IsPathDelim(path.back()) ? IncludeTrailingPathDelimiter(full) : full;
}

bool ForceDirectories(const QString& path) {
    return !path.isEmpty() && QDir().mkpath(ResolvePath(path));
}

bool RemoveFile(const QString& path) {
    return !path.isEmpty() && QFile::remove(ResolvePath(path));
}

bool MakeFileWritable(const QString& path) {
    QFile file(ResolvePath(path));
    return file.setPermissions(file.permissions() | QFile::WriteOwner);
}

bool RenameFile(const QString& from, const QString& to) {
    const QString source = ResolvePath(from);
    QString target = ResolvePath(to);
    if (target == source) // only the spelling changes
        target = ExtractFilePath(source) + ExtractFileName(to);
    return target == source ? QFile::exists(source) : QDir().rename(source, target);
}

QFileInfoList ListDirectory(const QFileInfo& folder) {
    return QDir(folder.filePath())
        .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name | QDir::IgnoreCase);
}

QFileInfoList ListDirectory(const QString& folder, const QString& mask) {
    QFileInfoList entries = ListDirectory(QFileInfo(ResolvePath(folder)));
    entries.removeIf([&](const QFileInfo& entry) { return !MatchesMask(entry.fileName(), mask); });
    return entries;
}

std::unique_ptr<QFile> OpenFileStream(const QString& path, QIODevice::OpenMode mode) {
    auto file = std::make_unique<QFile>(ResolvePath(path));
    if (path.isEmpty())
        throw EInOutError("Es wurde kein Dateiname angegeben.");
    if (!file->open(mode))
        ThrowFileError(*file, mode.testFlag(QIODevice::WriteOnly) ? "erstellt" : "geöffnet");
    return file;
}

QByteArray ReadFileBytes(const QString& path) {
    const auto file = OpenFileStream(path, QIODevice::ReadOnly);
    QByteArray bytes = file->readAll();
    if (file->error() != QFile::NoError)
        ThrowFileError(*file, "gelesen");
    return bytes;
}

void WriteFileBytes(const QString& path, QByteArrayView bytes) {
    const auto file = OpenFileStream(path, QIODevice::WriteOnly);
    if (file->write(bytes.data(), bytes.size()) != bytes.size() || !file->flush())
        ThrowFileError(*file, "geschrieben");
}

void ReplaceFileBytes(const QString& path, QByteArrayView bytes) {
    QSaveFile file(ResolvePath(path));
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        ThrowFileError(file, "erstellt");
    // Committing would overlook a failed flush.
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.flush() || !file.commit())
        ThrowFileError(file, "geschrieben");
}

QString ProgramDir() {
    return IncludeTrailingPathDelimiter(ToNativePath(QCoreApplication::applicationDirPath()));
}
