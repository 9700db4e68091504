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
TSpellings ListSpellings(const QString& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        opendir(folder.isEmpty() ? "." : QFile::encodeName(folder).constData()), closedir);
    TSpellings spellings;
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr) {
        const QString name = QFile::decodeName(entry->d_name);
        QString& best = spellings[name.toCaseFolded()];
        if (best.isEmpty() || name < best)
            best = name;
    }
    return spellings;
}

TSpellings SpellingsIn(const QString& folder) {
    if (CacheDepth == 0)
        return ListSpellings(folder);
    if (!CachedFolders.contains(folder))
        CachedFolders.insert(folder, ListSpellings(folder));
    return CachedFolders.value(folder);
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
        resolved += asWritten ? name : SpellingsIn(resolved).value(name.toCaseFolded(), name);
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
