#pragma once

#include "toolkit/Exception.h"

#include <QDateTime>
#include <QFileInfo>
#include <QObject>
#include <QPointer>

/// A location that does not exist.
class EFindFileError : public Exception {
public:
    using Exception::Exception;
};

/// A filter on one attribute: either way, set, or clear.
enum TBoolean3 { blUnknown, blTrue, blFalse };

enum TFileDateType { ftUnknown, ftCreated, ftModified, ftLastAccess };

/// Which folders OnFound reports: none, all that are met, or those that pass the filters as a file would.
enum TListFolders { lfNone, lfAll, lfSearched };

/// Walks folders and reports the files that pass its filters, sorted without regard to case. A link is reported
/// like a file and never entered, so a search stays inside its tree. Folders are named without a trailing separator.
class TFindFile : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Searched when Locations is empty; the current folder when this is empty too. Throws EFindFileError.
    void SetLocation(const QString& folder);
    QString Location() const { return FLocation; }

    bool GetSubDirs() const { return FolderDepth == -1; }
    void SetSubDirs(bool subDirs) { FolderDepth = subDirs ? -1 : 0; }
    void ClearIgnore();

    void Execute();

    /// Ends the search of the current location. It has no effect while OnQueryAbort is connected.
    void Abort() { FAborted = true; }
    bool Aborted() const { return FAborted; }

    QStringList Locations;
    /// How many levels below a location are entered; all when negative.
    int FolderDepth = 0;
    TListFolders ListFolders = lfNone;
    /// Walks a folder's sub-folders before its files.
    bool ListFolderFirst = false;
    bool NewFolderAtLocation = false;
    bool NewFolderAtIgnore = false;

    /// Masks separated by ";". Without FileMask every name passes.
    QString FileMask;
    QString FileMaskExclude;

    /// Names and full paths to leave out.
    QStringList IgnoreFile;
    QStringList IgnoreFilePath;
    QStringList IgnoreFolder;
    QStringList IgnoreFolderPath;
    bool IgnoreRecycler = true;

    /// The size bounds are exclusive, the date bounds inclusive.
    qint64 FileSizeMin = 0;
    qint64 FileSizeMax = 0;
    bool FileSizeMinUse = false;
    bool FileSizeMaxUse = false;
    TFileDateType FileDateType = ftUnknown;
    QDateTime FileDateMin;
    QDateTime FileDateMax;
    bool FileDateMinUse = false;
    bool FileDateMaxUse = false;

    TBoolean3 AttrArchive = blUnknown;
    TBoolean3 AttrHidden = blUnknown;
    TBoolean3 AttrReadOnly = blUnknown;
    TBoolean3 AttrSystem = blUnknown;
    TBoolean3 AttrCompressed = blUnknown;
    TBoolean3 AttrEncrypted = blUnknown;
    TBoolean3 AttrTemporary = blUnknown;
    TBoolean3 AttrOffline = blUnknown;
    TBoolean3 AttrReparsePoint = blUnknown;
    TBoolean3 AttrSparseFile = blUnknown;

    /// For the caller's own use.
    QPointer<QObject> TagObj;

signals:
    void OnFound(const QString& folder, const QFileInfo& fileInfo, qint64 fileSize);
    /// Before a folder is searched, and when it is done with all that lies below it.
    void OnNewFolder(const QString& folder, bool& ignoreFolder);
    void OnNewFolderUp(const QString& folder, bool folderIsIgnored);
    void OnFilesListed(const QString& folder);
    /// Asked before every step.
    void OnQueryAbort(bool& doIt);

private:
    void SearchFolder(const QFileInfo& folder, int depth);
    void ReportFiles(const QFileInfo& folder);
    void WalkSubFolders(const QFileInfo& folder, int depth);
    bool MustStop();
    bool IsIgnoredFolder(const QFileInfo& folder) const;
    bool PassesName(const QFileInfo& entry) const;
    bool PassesSize(const QFileInfo& entry) const;
    bool PassesDate(const QFileInfo& entry) const;
    bool PassesAttributes(const QFileInfo& entry) const;

    QString FLocation;
    QStringList FIncludeMasks;
    QStringList FExcludeMasks;
    bool FAborted = false;
};
