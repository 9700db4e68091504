#include "platform/Paths.h"

#include "platform/ListingCache.h"

TPathStyle HostPathStyle() {
    return pathWindows;
}

QChar PathDelim() {
    return u'\\';
}

// The file system ignores case by itself, so no folder is listed and there is nothing to cache.

QString ResolvePath(const QString& path) {
    return ToNativePath(path);
}

TListingCache::TListingCache() = default;

TListingCache::~TListingCache() = default;
