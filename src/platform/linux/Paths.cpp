#include "platform/Paths.h"

#include "platform/ListingCache.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace {

bool Exists(const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0;
}

/// The names in a folder by their case-folded form.
using TSpellings = QHash<QString, QString>;

thread_local int CacheDepth = 0;
thread_local QHash<QString, TSpellings> CachedFolders;

/// Of several spellings the smallest wins, so that the answer does not depend on the order on the disk.
/// With `only`, all other names are left out.
TSpellings ListSpellings(const QString& folder, const QString& only = {}) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        opendir(folder.isEmpty() ? "." : QFile::encodeName(folder).constData()), closedir);
    TSpellings spellings;
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!only.isEmpty() && name.compare(only, Qt::CaseInsensitive) != 0)
            continue;
        QString& best = spellings[name.toCaseFolded()];
        if (best.isEmpty() || name < best)
            best = name;
    }
    return spellings;
}

/// `name` itself when the folder has no such entry.
QString SpellingOf(const QString& folder, const QString& name) {
    if (CacheDepth == 0)
        return ListSpellings(folder, name).value(name.toCaseFolded(), name);
    if (!CachedFolders.contains(folder))
        CachedFolders.insert(folder, ListSpellings(folder));
    return CachedFolders[folder].value(name.toCaseFolded(), name);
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
        resolved += asWritten ? name : SpellingOf(resolved, name);
        resolved += u'/';
    }
    resolved.chop(1);
    return resolved;
}

TListingCache::TListingCache() {
    ++CacheDepth;
}

TListingCache::~TListingCache() {
    if (--CacheDepth == 0)
        CachedFolders.clear();
}
