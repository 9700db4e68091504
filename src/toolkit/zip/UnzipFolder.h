#pragma once

#include <QHash>
#include <QSet>
#include <QString>

/// The folder that an archive is unpacked into. It alone turns member names into paths, and gives none outside itself.
class TUnzipFolder {
public:
    /// Creates the folder; throws EInOutError.
    explicit TUnzipFolder(const QString& path);

    /// Creates the folders on the way. Throws EZipError for a name that is absolute, has a drive, holds ".." or leads
    /// out through a link, and EInOutError when a folder cannot be made.
    QString Place(const QString& memberName);

private:
    /// The names that a folder held before anything was unpacked into it.
    struct TListing {
        QSet<QString> Names;
        QHash<QString, QString> NameByFoldedName;
    };

    QString Child(const QString& folder, const QString& name);
    const TListing& ListingOf(const QString& folder);

    /// Without links, and without a trailing separator.
    QString FRoot;
    /// ResolvePath would list a folder once more for every new file in it.
    QHash<QString, TListing> FListings;
};
