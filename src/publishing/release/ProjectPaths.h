#pragma once

#include "platform/ListingCache.h"

#include <QString>

/// What a stored path has to name.
enum TPathNeed { pnFile, pnFolder, pnFileOrFolder };

/// Looks for the files that a project names, as the player will, and words what it misses. It may remember what a
/// folder holds, so it is for one check only.
class TProjectPaths {
public:
    explicit TProjectPaths(QString projectRoot) : FRoot(std::move(projectRoot)) {}

    bool Exists(const QString& value, TPathNeed need) const;

    /// `verweist auf nicht existierende Datei "...".`, or the same of a folder.
    QString Complaint(const QString& value, TPathNeed need) const;
    /// A sentence to follow the complaint about a path that is not relative; else empty.
    QString Hint(const QString& value) const;

    /// "?CD", by which an action means the medium itself.
    static bool IsMediumRoot(const QString& value);

private:
    QString FRoot;
    TListingCache FListings;
};
