#include "platform/FileSystem.h"

#include <QDir>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Small enough for a slow stick to report progress several times a second.
constexpr size_t CopyStep = 1 << 20;

bool ProcessHolds(const QString& process, const QString& canonicalPath) {
    const auto leadsToFile = [&](const QString& link) { return QFile::symLinkTarget(link) == canonicalPath; };
    const QDir descriptors(process + "/fd");
    const QStringList names = descriptors.entryList(QDir::AllEntries | QDir::System, QDir::Unsorted);
    return leadsToFile(process + "/exe") ||
           std::ranges::any_of(names, [&](const QString& name) { return leadsToFile(descriptors.filePath(name)); });
}

/// The number of bytes copied, 0 at the end, or -1. The first way lets a file system share or move the blocks
/// itself, but does not work between two of them.
ssize_t CopySome(int from, int to) {
    const ssize_t count = copy_file_range(from, nullptr, to, nullptr, CopyStep, 0);
    return count >= 0 ? count : sendfile(to, from, nullptr, CopyStep);
}

std::optional<QString> CopyContent(int from, int to, const TCopyProgress& progress) {
    while (const ssize_t count = CopySome(from, to)) {
        if (count < 0 && errno != EINTR)
            return qt_error_string();
        if (count > 0 && !progress(count))
            return QString();
    }
    return {};
}

} // namespace

TFileAttributes FileAttributesOf(const QFileInfo& file) {
    TFileAttributes attributes;
    attributes.setFlag(faHidden, file.isHidden());
    attributes.setFlag(faReparsePoint, file.isSymLink());
    struct stat facts = {};
    if (stat(QFile::encodeName(file.filePath()), &facts) != 0)
        return attributes;
    const bool regular = S_ISREG(facts.st_mode);
    attributes.setFlag(faArchive, regular);
    attributes.setFlag(faSystem, !regular && !S_ISDIR(facts.st_mode));
    attributes.setFlag(faReadOnly, !(facts.st_mode & S_IWUSR));
    attributes.setFlag(faSparseFile, regular && facts.st_blocks * S_BLKSIZE < facts.st_size);
    return attributes;
}

bool IsFileHeldOpen(const QString& path) {
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalPath.isEmpty())
        return false;
    const QStringList processes = QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted);
    return std::ranges::any_of(processes, [&](const QString& id) {
        return id.toInt() != getpid() && ProcessHolds("/proc/" + id, canonicalPath);
    });
}

std::optional<QString> CopyToNewFile(const QString& source, const QString& target, const TCopyProgress& progress) {
    // Opening a pipe must not wait for a writer.
    const int from = open(QFile::encodeName(source), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (from < 0)
        return qt_error_string();
    const auto closeSource = qScopeGuard([from] { close(from); });
    struct stat facts = {};
    if (fstat(from, &facts) != 0 || !S_ISREG(facts.st_mode))
        return qt_error_string(EINVAL);

    const QByteArray targetName = QFile::encodeName(target);
    const mode_t mode = (facts.st_mode & ACCESSPERMS) | S_IRUSR | S_IWUSR;
    const int to = open(targetName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (to < 0)
        return qt_error_string();
    std::optional<QString> failure = CopyContent(from, to, progress);
    const timespec times[] = {facts.st_atim, facts.st_mtim};
    futimens(to, times);
    if (close(to) != 0 && !failure)
        failure = qt_error_string();
    if (failure)
        unlink(targetName);
    return failure;
}

QString PathAsOnDisk(const QString& path) {
    // Resolving has already found the only spelling there is.
    return path;
}

QString FinalPath(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

std::optional<QString> FlushAndReplace(const QString& source, const QString& target) {
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();

    const QByteArray targetName = QFile::encodeName(target);
    if (struct stat old{}; stat(targetName.constData(), &old) == 0)
        fchmod(file.handle(), old.st_mode & ACCESSPERMS); // some file systems have no rights
    if (fsync(file.handle()) != 0 || rename(QFile::encodeName(source).constData(), targetName.constData()) != 0)
        return qt_error_string(errno);
    return std::nullopt;
}

bool MakePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    mkdir(name, S_IRWXU);
    struct stat status {};
    if (lstat(name, &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return false;
    return (status.st_mode & ACCESSPERMS) == S_IRWXU || chmod(name, S_IRWXU) == 0;
}
