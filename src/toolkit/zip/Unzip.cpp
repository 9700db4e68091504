#include "toolkit/zip/Unzip.h"

#include "platform/Paths.h"
#include "toolkit/text/Format.h"
#include "toolkit/zip/UnzipFolder.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <filesystem>

namespace {

/// A file that is written under another name and takes its own only when it is committed.
/// QSaveFile does the same, but waits for the disk after every file.
class TPendingFile {
public:
    explicit TPendingFile(const QString& path)
        : FPath(path), FFile(path.first(path.lastIndexOf(u'/')) + "/.unzip-" +
                             QString::number(QRandomGenerator::global()->generate64(), 16)) {
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            Fail(FFile.errorString());
    }

    ~TPendingFile() {
        if (!FCommitted)
            FFile.remove();
    }

    void Write(QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            const qint64 written = FFile.write(bytes.data(), bytes.size());
            if (written <= 0 && LacksRoomFor(bytes.size()))
                throw EZipDiskFull();
            if (written <= 0)
                Fail(FFile.errorString());
            bytes = bytes.sliced(written);
        }
    }

    void Commit(const TZipMember& member) {
        if (member.Executable)
            AllowReadersToExecute();
        FFile.setFileTime(QDateTime::fromSecsSinceEpoch(member.ModifiedSecsSinceEpoch, Qt::UTC),
                          QFile::FileModificationTime);
        FFile.close();
        std::error_code error;
        std::filesystem::rename(FFile.fileName().toStdU16String(), FPath.toStdU16String(), error);
        if (error)
            Fail(QString::fromLocal8Bit(error.message()));
        FCommitted = true;
    }

private:
    /// On Windows, Qt reports a full disk like any other failure to write.
    bool LacksRoomFor(qint64 size) const {
        const qint64 room = QStorageInfo(QFileInfo(FPath).path()).bytesAvailable();
        return FFile.error() == QFile::ResourceError || (room >= 0 && room < size);
    }

    void AllowReadersToExecute() {
        QFile::Permissions permissions = FFile.permissions() | QFile::ExeOwner;
        permissions.setFlag(QFile::ExeGroup, permissions.testFlag(QFile::ReadGroup));
        permissions.setFlag(QFile::ExeOther, permissions.testFlag(QFile::ReadOther));
        FFile.setPermissions(permissions);
    }

    [[noreturn]] void Fail(const QString& reason) const {
        throw EInOutError(Format("Die Datei \"%s\" kann nicht geschrieben werden: %s", ToNativePath(FPath), reason));
    }

    QString FPath;
    QFile FFile;
    bool FCommitted = false;
};

/// One run of Unzip.
class TExtraction {
public:
    TExtraction(TZipReader& archive, const QString& destination, const TUnzipEvents& events)
        : FArchive(archive), FFolder(destination), FEvents(events), FProgress{.Size = archive.UnpackedSize()} {}

    TUnzipResult Run() {
        for (const TZipMember& member : FArchive.Members()) {
            FProgress.Member = member.Index;
            FProgress.MemberSize = member.Size;
            if (Report(0))
                ExtractOrFail(member);
            if (FResult.Cancelled)
                break;
            FDoneBefore += std::min(member.Size, FProgress.Size - FDoneBefore);
        }
        return FResult;
    }

private:
    void ExtractOrFail(const TZipMember& member) {
        try {
            Extract(member);
        } catch (const Exception& error) {
            ++FResult.Failed;
            FResult.FailedNames += member.Name;
            if (FEvents.OnFailure)
                FEvents.OnFailure(member, error.Message());
        }
    }

    void Extract(const TZipMember& member) {
        if (member.IsLink)
            throw EZipError("Verknüpfungen werden nicht entpackt.");
        const QString path = FFolder.Place(member.Name);
        if (member.IsFolder())
            return;
        if (FEvents.OnConfirmOverwrite && QFileInfo(path).isFile() && !FEvents.OnConfirmOverwrite(ToNativePath(path))) {
            ++FResult.Skipped;
            return;
        }
        while (!FResult.Cancelled && !TryToWrite(member, path))
            continue;
    }

    bool TryToWrite(const TZipMember& member, const QString& path) {
        try {
            Write(member, path);
            return true;
        } catch (const EZipPassword&) {
            if (!FEvents.OnPassword)
                throw;
            const std::optional<QString> password = FEvents.OnPassword(member);
            if (password)
                FArchive.SetPassword(*password);
            FResult.Cancelled = !password;
        } catch (const EZipDiskFull&) {
            if (!FEvents.OnDiskFull)
                throw;
            FResult.Cancelled = FEvents.OnDiskFull(ToNativePath(path));
        }
        return false;
    }

    void Write(const TZipMember& member, const QString& path) {
        TPendingFile file(path);
        qint64 done = 0;
        const bool complete = FArchive.Read(member, [&](QByteArrayView piece) {
            file.Write(piece);
            done += piece.size();
            return Report(done);
        });
        if (complete) {
            file.Commit(member);
            ++FResult.Extracted;
        }
    }

    bool Report(qint64 memberDone) {
        FProgress.MemberDone = memberDone;
        FProgress.Done = FDoneBefore + std::min(memberDone, FProgress.Size - FDoneBefore);
        FResult.Cancelled = FEvents.OnProgress && !FEvents.OnProgress(FProgress);
        return !FResult.Cancelled;
    }

    TZipReader& FArchive;
    TUnzipFolder FFolder;
    const TUnzipEvents& FEvents;
    TZipProgress FProgress;
    qint64 FDoneBefore = 0;
    TUnzipResult FResult;
};

} // namespace

TUnzipResult Unzip(TZipReader& archive, const QString& destination, const TUnzipEvents& events) {
    return TExtraction(archive, destination, events).Run();
}
