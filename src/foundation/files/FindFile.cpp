#include "foundation/files/FindFile.h"

#include "foundation/files/FileSizes.h"
#include "foundation/files/FileState.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/PathText.h"
#include "platform/FileSystem.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"

#include <QDir>
#include <QMetaMethod>

#include <algorithm>

namespace {

QString PathOf(const QFileInfo& entry) {
    return QDir::toNativeSeparators(entry.filePath());
}

bool HoldsPath(const QStringList& paths, const QFileInfo& entry) {
    return std::ranges::any_of(paths, [&](const QString& path) { return SameFileName(path, entry.filePath()); });
}

} // namespace

void TFindFile::SetLocation(const QString& folder) {
    if (!folder.isEmpty() && !DirectoryExists(folder))
        throw EFindFileError(Format("%s\n\rdirectory does not exists", ExpandFileName(folder)));
    FLocation = StripTrailingBackslash(folder);
}

void TFindFile::ClearIgnore() {
    IgnoreFile.clear();
    IgnoreFilePath.clear();
    IgnoreFolder.clear();
    IgnoreFolderPath.clear();
}

void TFindFile::Execute() {
    const QStringList locations = Locations.isEmpty() ? QStringList(FLocation) : Locations;
    for (const QString& location : locations) {
        FIncludeMasks = FileMask.split(u';', Qt::SkipEmptyParts);
        if (FIncludeMasks.isEmpty())
            FIncludeMasks << "*.*";
        FExcludeMasks = FileMaskExclude.split(u';', Qt::SkipEmptyParts);
        FExcludeMasks.removeIf([](const QString& mask) { return mask == "*" || mask == "*.*"; });
        FAborted = false;
        const QString fullPath = ExpandFileName(location.isEmpty() ? "." : location);
        SearchFolder(QFileInfo(ResolvePath(StripTrailingBackslash(fullPath))), 0);
    }
}

void TFindFile::SearchFolder(const QFileInfo& folder, int depth) {
    const QString path = PathOf(folder);
    bool ignored = IsIgnoredFolder(folder);
    if ((NewFolderAtLocation || depth > 0) && (!ignored || NewFolderAtIgnore))
        emit OnNewFolder(path, ignored);
    if (ignored) {
        if (NewFolderAtIgnore)
            emit OnNewFolderUp(path, true);
        return;
    }

    if (ListFolderFirst)
        WalkSubFolders(folder, depth);
    ReportFiles(folder);
    emit OnFilesListed(path);
    if (!ListFolderFirst)
        WalkSubFolders(folder, depth);
    emit OnNewFolderUp(path, false);
}

void TFindFile::ReportFiles(const QFileInfo& folder) {
    if (MustStop())
        return;
    for (const QFileInfo& entry : ListDirectory(folder)) {
        if (IsRealFolder(entry) && ListFolders != lfSearched)
            continue;
        if (MustStop())
            return;
        if (PassesName(entry) && PassesSize(entry) && PassesDate(entry) && PassesAttributes(entry))
            emit OnFound(PathOf(folder), entry, SearchRecSize(entry));
    }
}

void TFindFile::WalkSubFolders(const QFileInfo& folder, int depth) {
    const bool recurse = FolderDepth < 0 || depth < FolderDepth;
    if (MustStop() || (!recurse && ListFolders != lfAll))
        return;
    for (const QFileInfo& entry : ListDirectory(folder)) {
        if (!IsRealFolder(entry))
            continue;
        if (MustStop())
            return;
        if (ListFolders == lfAll)
            emit OnFound(PathOf(folder), entry, 0);
        if (recurse)
            SearchFolder(entry, depth + 1);
    }
}

bool TFindFile::MustStop() {
    if (!isSignalConnected(QMetaMethod::fromSignal(&TFindFile::OnQueryAbort)))
        return FAborted;
    bool doIt = false;
    emit OnQueryAbort(doIt);
    return doIt;
}

bool TFindFile::IsIgnoredFolder(const QFileInfo& folder) const {
    static const QStringList recycleBins = {"$Recycle.Bin", "RECYCLER", "RECYCLED"};
    return HoldsPath(IgnoreFolderPath, folder) || IgnoreFolder.contains(folder.fileName(), Qt::CaseInsensitive) ||
           (IgnoreRecycler && recycleBins.contains(folder.fileName(), Qt::CaseInsensitive));
}

bool TFindFile::PassesName(const QFileInfo& entry) const {
    const QString name = entry.fileName();
    return !IgnoreFile.contains(name, Qt::CaseInsensitive) && !HoldsPath(IgnoreFilePath, entry) &&
           MatchesMaskList(FIncludeMasks, name, true) && !MatchesMaskList(FExcludeMasks, name, true);
}

bool TFindFile::PassesSize(const QFileInfo& entry) const {
    return (!FileSizeMinUse || SearchRecSize(entry) > FileSizeMin) &&
           (!FileSizeMaxUse || SearchRecSize(entry) < FileSizeMax);
}

bool TFindFile::PassesDate(const QFileInfo& entry) const {
    if (FileDateType == ftUnknown)
        return true;
    QDateTime time = FileDateType == ftCreated      ? entry.birthTime()
                     : FileDateType == ftLastAccess ? entry.lastRead()
                                                    : entry.lastModified();
    // Not every file system remembers when a file was created.
    if (!time.isValid())
        time = entry.lastModified();
    return (!FileDateMinUse || time >= FileDateMin) && (!FileDateMaxUse || time <= FileDateMax);
}

bool TFindFile::PassesAttributes(const QFileInfo& entry) const {
    const std::pair<TBoolean3, TFileAttribute> filters[] = {
        {AttrArchive, faArchive},       {AttrHidden, faHidden},
        {AttrReadOnly, faReadOnly},     {AttrSystem, faSystem},
        {AttrCompressed, faCompressed}, {AttrEncrypted, faEncrypted},
        {AttrTemporary, faTemporary},   {AttrOffline, faOffline},
        {AttrSparseFile, faSparseFile}, {AttrReparsePoint, faReparsePoint},
    };
    return std::ranges::all_of(filters, [&](const auto& filter) {
        return filter.first == blUnknown || FileAttributesOf(entry).testFlag(filter.second) == (filter.first == blTrue);
    });
}
