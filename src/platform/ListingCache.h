#pragma once

#include <QtGlobal>

/// To find a name in another letter case, or to learn that there is none, ResolvePath may have to list a folder.
/// While one of these lives, it does so only once for each folder. Put one around a loop over many files. A file that
/// is created meanwhile is found only under its exact spelling.
class [[nodiscard]] TListingCache {
public:
    TListingCache();
    ~TListingCache();
    Q_DISABLE_COPY_MOVE(TListingCache)
};
