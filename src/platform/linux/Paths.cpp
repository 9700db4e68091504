#include "platform/Paths.h"

#include <QFile>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>
#include <optional>

namespace {

bool Exists(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

/// Of several spellings the smallest wins, so that the answer does not depend on the order on the disk.
std::optional<QString> FindIgnoringCase(const QString& folder, const QString& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        opendir(folder.isEmpty() ? "." : QFile::encodeName(folder).constData()), closedir);
    std::optional<QString> found;
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        const QString candidate = QFile::decodeName(entry->d_name);
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

} // namespace

TPathStyle HostPathStyle() {
    return pathPosix;
}

QChar PathDelim() {
    return u'/';
}

QString ResolvePath(const QString& path) {
    QString native = ToNativePath(path);
    if (native.isEmpty() || Exists(native))
        return native;

    QString resolved;
    for (const QString& name : native.split(u'/')) {
        const bool asWritten = name.isEmpty() || Exists(resolved + name);
        resolved += asWritten ? name : FindIgnoringCase(resolved, name).value_or(name);
        resolved += u'/';
    }
    resolved.chop(1);
    return resolved;
}
