#include "toolkit/zip/UnzipFolder.h"

#include "platform/Paths.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/zip/ZipTypes.h"

#include <QDirIterator>

namespace {

[[noreturn]] void Refuse() {
    throw EZipError("Der Pfad der Datei führt aus dem Zielverzeichnis hinaus.");
}

[[noreturn]] void FailToCreate(const QString& folder) {
    throw EInOutError(Format("Das Verzeichnis \"%s\" kann nicht erstellt werden.", ToNativePath(folder)));
}

/// Windows reads a colon as a drive or stream, and drops points and blanks from the end of a name.
bool MayLeaveFolder(const QString& level) {
    if (HostPathStyle() == pathPosix)
        return level == u"..";
    return level.contains(u':') || std::ranges::all_of(level, [](QChar c) { return c == u'.' || c == u' '; });
}

QStringList CheckedLevels(const QString& memberName) {
    QStringList levels = memberName.split(u'/', Qt::SkipEmptyParts);
    levels.removeAll(u".");
    const bool hasDrive = memberName.indexOf(u':') == 1 && memberName.front().isLetter();
    if (memberName.startsWith(u'/') || hasDrive || std::ranges::any_of(levels, MayLeaveFolder))
        Refuse();
    return levels;
}

} // namespace

TUnzipFolder::TUnzipFolder(const QString& path) {
    if (ForceDirectories(path))
        FRoot = QFileInfo(ResolvePath(path)).canonicalFilePath();
    if (FRoot.isEmpty())
        FailToCreate(path);
    if (FRoot.endsWith(u'/'))
        FRoot.chop(1);
}

QString TUnzipFolder::Place(const QString& memberName) {
    const QStringList levels = CheckedLevels(memberName);
    const qsizetype folders = memberName.endsWith(u'/') ? levels.size() : levels.size() - 1;
    if (folders < 0)
        Refuse();

    QString path = FRoot;
    for (qsizetype level = 0; level < levels.size(); ++level) {
        path = Child(path, levels[level]);
        if (level < folders && !FListings.contains(path) && !QDir().mkpath(path))
            FailToCreate(path);
    }
    return path;
}

QString TUnzipFolder::Child(const QString& folder, const QString& name) {
    const TListing& listing = ListingOf(folder);
    const QString existing = listing.Names.contains(name) ? name : listing.NameByFoldedName.value(name.toCaseFolded());
    const QFileInfo child(folder + u'/' + (existing.isEmpty() ? name : existing));
    if (!child.isSymbolicLink() && !child.isJunction())
        return child.filePath();

    const QString real = child.canonicalFilePath();
    if (!real.startsWith(FRoot + u'/'))
        Refuse();
    return real;
}

const TUnzipFolder::TListing& TUnzipFolder::ListingOf(const QString& folder) {
    if (const auto known = FListings.constFind(folder); known != FListings.cend())
        return *known;

    TListing& listing = FListings[folder];
    QDirIterator entries(folder + u'/', QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        listing.Names.insert(name);
        listing.NameByFoldedName.insert(name.toCaseFolded(), name);
    }
    return listing;
}
