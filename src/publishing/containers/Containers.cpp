#include "publishing/containers/Containers.h"

#include "foundation/files/PathText.h"
#include "platform/ListingCache.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/zip/Unzip.h"
#include "toolkit/zip/UnzipFolder.h"
#include "toolkit/zip/ZipWriter.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

enum TOutcome { ocDone, ocSkipped, ocFailed, ocCancelled };

TOutcome ReportingFailure(const QString& fileName, TContainerFeedback& feedback, const auto& work) {
    try {
        return work();
    } catch (const Exception& error) {
        feedback.Failure(fileName, error.Message());
        return ocFailed;
    }
}

TZipWriter NewContainer(const QString& password, TZipProgressEvent onProgress) {
    TZipWriter writer;
    writer.Password = password;
    writer.Level = zlMax;
    writer.OnProgress = std::move(onProgress);
    return writer;
}

TOutcome Write(const TZipWriter& writer, const QString& container, TContainerFeedback& feedback) {
    while (true) {
        try {
            return writer.Write(container) ? ocDone : ocCancelled;
        } catch (const EZipDiskFull&) {
            if (feedback.DiskFull(container))
                return ocCancelled;
        }
    }
}

TOutcome EncryptFile(const QString& path, const QString& folder, const QString& password,
                     TContainerFeedback& feedback) {
    const QString container = CombinePath(folder, ExtractFileName(path) + ContainerExt);
    if (FileExists(container) && !feedback.ConfirmOverwrite(container))
        return ocSkipped;
    TZipWriter writer =
        NewContainer(password, [&](const TZipProgress& at) { return feedback.Progress(at.OverallPercent()); });
    writer.AddFile(ExtractFileName(path), path);
    return Write(writer, container, feedback);
}

TOutcome Decrypt(const QString& container, const QString& folder, const QString& password,
                 TContainerFeedback& feedback) {
    bool skipped = false;
    const auto askPassword = [&](const TZipMember&) {
        const std::optional<QString> another = feedback.AskPassword(container);
        skipped = !another;
        return another;
    };
    TZipReader archive(container, password);
    const TUnzipResult result =
        Unzip(archive, folder,
              {.OnProgress = [&](const TZipProgress& at) { return feedback.Progress(at.OverallPercent()); },
               .OnConfirmOverwrite = [&](const QString& path) { return feedback.ConfirmOverwrite(path); },
               .OnPassword = askPassword,
               .OnDiskFull = [&](const QString& path) { return feedback.DiskFull(path); },
               .OnFailure = [&](const TZipMember& member, const QString& why) { feedback.Failure(member.Name, why); }});
    if (result.Cancelled)
        return skipped ? ocSkipped : ocCancelled;
    if (result.Failed > 0)
        return ocFailed;
    return result.Skipped > 0 ? ocSkipped : ocDone;
}

/// The names of the entries, or nothing after a cancel. Anything less than the whole content throws.
std::optional<QStringList> ExtractWhole(const QString& container, const QString& folder, const QString& password,
                                        TContainerFeedback& feedback) {
    TZipReader archive(container, password);
    const TUnzipResult result = Unzip(
        archive, folder,
        {.OnProgress = [&](const TZipProgress& at) { return feedback.Progress(at.OverallPercent() / 2); },
         .OnConfirmOverwrite = [](const QString&) -> bool { throw EZipError("Der Name kommt mehrfach vor."); },
         .OnDiskFull = [&](const QString& path) { return feedback.DiskFull(path); },
         .OnFailure = [](const TZipMember& member, const QString& why) { throw EZipError(member.Name + ": " + why); }});
    if (result.Cancelled)
        return std::nullopt;
    QStringList names;
    for (const TZipMember& member : archive.Members())
        names += member.Name;
    return names;
}

TOutcome ChangePassword(const QString& container, const TPasswordChange& change, TContainerFeedback& feedback) {
    const QTemporaryDir scratch(QDir(ResolvePath(change.TempDir)).filePath("Telvar-XXXXXX"));
    if (!scratch.isValid()) {
        throw EInOutError(
            Format("Im Ordner \"%s\" kann kein Ordner angelegt werden: %s", change.TempDir, scratch.errorString()));
    }
    const std::optional<QStringList> names = ExtractWhole(container, scratch.path(), change.OldPassword, feedback);
    if (!names)
        return ocCancelled;

    TZipWriter writer = NewContainer(
        change.NewPassword, [&](const TZipProgress& at) { return feedback.Progress((100 + at.OverallPercent()) / 2); });
    TUnzipFolder extracted(scratch.path());
    for (const QString& name : *names) {
        if (name.endsWith(u'/'))
            writer.AddFolder(name);
        else
            writer.AddFile(name, extracted.Place(name));
    }
    return Write(writer, container, feedback);
}

enum TAfterFailure { afGoOn, afStop };

int ForEachFile(const QStringList& paths, TContainerFeedback& feedback, TAfterFailure afterFailure, const auto& work) {
    int done = 0;
    for (qsizetype index = 0; index < paths.size(); ++index) {
        const QString& path = paths[index];
        feedback.BeginFile(index, path);
        const TOutcome outcome =
            feedback.Progress(0) ? ReportingFailure(path, feedback, [&] { return work(path); }) : ocCancelled;
        if (outcome == ocCancelled || (outcome == ocFailed && afterFailure == afStop))
            break;
        done += outcome == ocDone;
    }
    return done;
}

} // namespace

QString TSourceFile::EntryName() const {
    const QString base = BaseDir.isEmpty() ? ExtractFilePath(Path) : BaseDir;
    return QDir(ResolvePath(ParentDir(base))).relativeFilePath(ResolvePath(Path));
}

int EncryptIntoContainer(const QList<TSourceFile>& files, const QString& container, const QString& password,
                         TContainerFeedback& feedback) {
    QList<qsizetype> fileOfMember;
    qsizetype currentMember = -1;
    TZipWriter writer = NewContainer(password, [&](const TZipProgress& at) {
        if (std::exchange(currentMember, at.Member) != at.Member)
            feedback.BeginFile(fileOfMember[at.Member], files[fileOfMember[at.Member]].Path);
        return feedback.Progress(at.MemberPercent());
    });
    for (qsizetype index = 0; index < files.size(); ++index) {
        if (!feedback.Progress(0))
            return 0;
        ReportingFailure(files[index].Path, feedback, [&] {
            writer.AddFile(files[index].EntryName(), files[index].Path);
            fileOfMember += index;
            return ocDone;
        });
    }
    if (fileOfMember.isEmpty())
        return 0;
    const TOutcome outcome = ReportingFailure(container, feedback, [&] { return Write(writer, container, feedback); });
    return outcome == ocDone ? static_cast<int>(fileOfMember.size()) : 0;
}

int EncryptEachFile(const QList<TSourceFile>& files, const QString& folder, const QString& password,
                    TContainerFeedback& feedback) {
    QStringList paths;
    for (const TSourceFile& file : files)
        paths += file.Path;
    const TListingCache listings;
    return ForEachFile(paths, feedback, afGoOn,
                       [&](const QString& path) { return EncryptFile(path, folder, password, feedback); });
}

int DecryptContainers(const QStringList& containers, const QString& folder, const QString& password,
                      TContainerFeedback& feedback) {
    return ForEachFile(containers, feedback, afGoOn, [&](const QString& container) {
        return Decrypt(container, folder.isEmpty() ? ExtractFilePath(container) : folder, password, feedback);
    });
}

int ChangeContainerPasswords(const QStringList& containers, const TPasswordChange& change,
                             TContainerFeedback& feedback) {
    return ForEachFile(containers, feedback, afStop,
                       [&](const QString& container) { return ChangePassword(container, change, feedback); });
}

QStringList ListContainers(const QString& folder) {
    QStringList containers;
    for (const QFileInfo& entry : ListDirectory(folder, u'*' + ContainerExt)) {
        if (entry.isFile())
            containers += ToNativePath(entry.filePath());
    }
    return containers;
}
