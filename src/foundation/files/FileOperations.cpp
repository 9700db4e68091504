#include "foundation/files/FileOperations.h"

#include "foundation/files/FileSizes.h"
#include "foundation/files/FileState.h"
#include "foundation/files/PathText.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Without a trailing separator, behind which a link would pass for the folder that it leads to.
QFileInfo EntryAt(const QString& path) {
    return QFileInfo(StripTrailingBackslash(ResolvePath(path)));
}

bool IsPresent(const QFileInfo& entry) {
    // Qt judges a Windows shortcut by its name and its target alone.
    return entry.isShortcut() ? !FinalPath(entry.filePath()).isEmpty() : entry.exists() || entry.isSymLink();
}

/// `entry` need not exist yet. It lies in itself.
bool LiesIn(const QFileInfo& entry, const QString& finalPath) {
    const QString path = FinalPath(entry.absoluteFilePath());
    if (path.isEmpty())
        return entry.absolutePath() != entry.absoluteFilePath() && LiesIn(QFileInfo(entry.absolutePath()), finalPath);
    return IncludeTrailingPathDelimiter(path).startsWith(IncludeTrailingPathDelimiter(finalPath));
}

QString Shown(const QFileInfo& entry) {
    return QDir::toNativeSeparators(entry.filePath());
}

QString ReasonOf(const std::error_code& error) {
    return QString::fromLocal8Bit(error.message());
}

/// Windows neither deletes nor replaces what is write-protected.
std::error_code DespiteWriteProtection(const QFileInfo& entry, const auto& attempt) {
    std::error_code error;
    attempt(error);
    if (error && !entry.isSymLink() && !entry.isWritable() && MakeFileWritable(entry.filePath()))
        attempt(error);
    return error;
}

/// The user's side of one operation: its progress window and its error box.
class TOperationView {
public:
    TOperationView(const TFileOperationOptions& options, const QString& title) : FOptions(options) {
        if (options.Silent)
            return;
        constexpr int Width = 420;
        FWindow = std::make_unique<QProgressDialog>(QString(), ButtonCaption(mrCancel), 0, 0,
                                                    options.Owner ? options.Owner : QApplication::activeModalWidget());
        FWindow->setWindowTitle(options.ProgressTitle.isEmpty() ? title : options.ProgressTitle);
        FWindow->findChild<QLabel*>()->setTextFormat(Qt::PlainText);
        FWindow->findChild<QLabel*>()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FWindow->setMinimumWidth(Width);
        // Stops the timer by which the window would show itself, possibly on top of a question.
        FWindow->reset();
        FWindow->setAutoReset(false);
        FScope.emplace(FWindow.get());
        FRunning.start();
    }

    /// Until this is called, the bar only shows that something is going on.
    void SetTotal(qint64 total) {
        FTotal = total;
        if (FWindow && total > 0)
            FWindow->setMaximum(BarSteps);
    }

    /// False when the user has cancelled.
    bool Advance(const QFileInfo& entry, qint64 amount = 0) {
        FDone += amount;
        if (!FWindow)
            return true;
        if (FRunning.hasExpired(ShowAfterMs) && !FWindow->wasCanceled()) {
            constexpr int Margins = 40;
            FWindow->setLabelText(
                FWindow->fontMetrics().elidedText(entry.fileName(), Qt::ElideMiddle, FWindow->width() - Margins));
            if (FTotal > 0)
                FWindow->setValue(static_cast<int>(std::min(FDone, FTotal) * BarSteps / FTotal));
            FWindow->show();
        }
        FScope->Pump();
        return !FWindow->wasCanceled();
    }

    /// Always false, for the caller to return.
    bool Fail(const QString& text, const QString& reason = {}) {
        FScope.reset();
        FWindow.reset();
        if (!FOptions.NoErrorUI)
            ShowError(reason.isEmpty() ? text : text + CRLF + reason);
        return false;
    }

private:
    static constexpr int BarSteps = 1000;
    static constexpr int ShowAfterMs = 500;

    const TFileOperationOptions& FOptions;
    std::unique_ptr<QProgressDialog> FWindow;
    std::optional<TProgressScope> FScope;
    QElapsedTimer FRunning;
    qint64 FTotal = 0;
    qint64 FDone = 0;
};

/// Finds what a folder already holds under a name in any case, without listing it again for each file.
class TTargetFolder {
public:
    explicit TTargetFolder(const QFileInfo& folder) : FFolder(folder.filePath()) {
        for (const QFileInfo& entry : ListDirectory(folder))
            FNames.insert(entry.fileName().toCaseFolded(), entry.fileName());
    }

    QFileInfo TargetFor(const QFileInfo& source) const {
        const QString name = source.fileName();
        const QStringList spellings = FNames.values(name.toCaseFolded());
        return QFileInfo(FFolder, spellings.isEmpty() || spellings.contains(name) ? name : spellings.first());
    }

private:
    QDir FFolder;
    QMultiHash<QString, QString> FNames;
};

struct TCopyJob {
    QFileInfo Source;
    QFileInfo Target;
};

/// One run of copying, which remembers an answer that was given for all files.
class TCopier {
public:
    explicit TCopier(const TFileOperationOptions& options)
        : FTexts(options.Texts), FView(options, FTexts.Copying), FAnswer(options.NoConfirmation ? mrYesToAll : mrNone) {
    }

    bool Run(QList<TCopyJob> jobs) {
        qint64 total = 0;
        for (TCopyJob& job : jobs) {
            if (!Prepare(job))
                return false;
            total += SearchRecSize(job.Source);
            if (job.Source.isDir())
                AddFolderSize(job.Source.filePath(), total);
        }
        FView.SetTotal(total);
        return std::ranges::all_of(jobs, [this](const TCopyJob& job) {
            // A folder that cannot be made shows as the error of the copy.
            QDir().mkpath(job.Target.absolutePath());
            return Copy(job);
        });
    }

private:
    /// What the caller names is taken for what it leads to, also when it is a link.
    bool Prepare(TCopyJob& job) {
        const QString source = FinalPath(job.Source.filePath());
        if (source.isEmpty())
            return Fail(job, ReasonOf(std::make_error_code(std::errc::no_such_file_or_directory)));
        if (LiesIn(job.Target, source))
            return FView.Fail(Format(FTexts.CopyIntoItself, Shown(job.Source)));
        job.Source = QFileInfo(source);
        return true;
    }

    bool Copy(const TCopyJob& job) {
        if (!FView.Advance(job.Source))
            return false;
        if (IsRealFolder(job.Source))
            return CopyFolder(job);
        if (!IsPresent(job.Target))
            return CopyLeaf(job, job.Target);
        if (IsRealFolder(job.Target))
            return Fail(job, ReasonOf(std::make_error_code(std::errc::is_a_directory)));

        if (FAnswer != mrYesToAll && FAnswer != mrNoToAll)
            FAnswer = MessageDlg(Format(FTexts.AskOverwrite, Shown(job.Target)), mtConfirmation,
                                 {mrYes, mrYesToAll, mrNo, mrNoToAll, mrCancel});
        if (FAnswer == mrYes || FAnswer == mrYesToAll)
            return Replace(job);
        return FAnswer != mrCancel && FView.Advance(job.Source, SearchRecSize(job.Source));
    }

    bool CopyFolder(const TCopyJob& job) {
        std::error_code error;
        if (job.Target.isSymLink() || job.Target.isJunction()) // it could lead anywhere
            error = std::make_error_code(std::errc::not_a_directory);
        else
            fs::create_directory(job.Target.filesystemFilePath(), error);
        if (!job.Source.isReadable())
            error = std::make_error_code(std::errc::permission_denied);
        if (error)
            return Fail(job, ReasonOf(error));

        const TTargetFolder folder(job.Target);
        return std::ranges::all_of(ListDirectory(job.Source), [&](const QFileInfo& entry) {
            return Copy({entry, folder.TargetFor(entry)});
        });
    }

    bool CopyLeaf(const TCopyJob& job, const QFileInfo& newFile) {
        if (job.Source.isSymbolicLink()) {
            std::error_code error;
            fs::copy_symlink(job.Source.filesystemFilePath(), newFile.filesystemFilePath(), error);
            return !error || Fail(job, ReasonOf(error));
        }
        const auto failure = CopyToNewFile(job.Source.filePath(), newFile.filePath(),
                                           [&](qint64 bytes) { return FView.Advance(job.Source, bytes); });
        if (failure && !failure->isEmpty())
            return Fail(job, *failure);
        return !failure;
    }

    bool Replace(const TCopyJob& job) {
        const QFileInfo successor(job.Target.dir(), Format("~%x.tmp", QRandomGenerator::global()->generate()));
        if (!CopyLeaf(job, successor))
            return false;
        const std::error_code error = DespiteWriteProtection(job.Target, [&](std::error_code& result) {
            fs::rename(successor.filesystemFilePath(), job.Target.filesystemFilePath(), result);
        });
        if (!error)
            return true;
        QFile::remove(successor.filePath());
        return Fail(job, ReasonOf(error));
    }

    bool Fail(const TCopyJob& job, const QString& reason) {
        return FView.Fail(Format(FTexts.CopyError, Shown(job.Source), Shown(job.Target)), reason);
    }

    const TFileOperationTexts& FTexts;
    TOperationView FView;
    TModalResult FAnswer;
};

bool Delete(const QFileInfo& entry, const TFileOperationOptions& options, TOperationView& view) {
    if (!view.Advance(entry))
        return false;
    const auto fail = [&](const QString& reason) {
        return view.Fail(Format(options.Texts.DeleteError, Shown(entry)), reason);
    };
    if (options.AllowUndo) {
        QFile file(entry.filePath());
        return file.moveToTrash() || fail(file.errorString());
    }
    if (IsRealFolder(entry) && !std::ranges::all_of(ListDirectory(entry), [&](const QFileInfo& child) {
            return Delete(child, options, view);
        }))
        return false;
    const std::error_code error =
        DespiteWriteProtection(entry, [&](std::error_code& result) { fs::remove(entry.filesystemFilePath(), result); });
    return !error || fail(ReasonOf(error));
}

} // namespace

bool ShellCopy(const QStringList& sources, const QString& folder, const TFileOperationOptions& options) {
    if (folder.isEmpty())
        return false;
    const TTargetFolder target(EntryAt(folder));
    QList<TCopyJob> jobs;
    for (const QString& path : sources) {
        const QFileInfo source = EntryAt(path);
        jobs.append({source, target.TargetFor(source)});
    }
    return TCopier(options).Run(jobs);
}

bool ShellCopyAs(const QString& source, const QString& target, const TFileOperationOptions& options) {
    return TCopier(options).Run({{EntryAt(source), EntryAt(target)}});
}

bool ShellDelete(const QStringList& paths, const TFileOperationOptions& options) {
    const auto confirmed = [&](const QString& path) { return Confirm(Format(options.Texts.AskDelete, path)); };
    if (!options.NoConfirmation && !std::ranges::all_of(paths, confirmed))
        return false;
    TOperationView view(options, options.Texts.Deleting);
    return std::ranges::all_of(paths, [&](const QString& path) { return Delete(EntryAt(path), options, view); });
}

bool DeleteFolderShell(const QString& folder, const TFileOperationOptions& options) {
    return !DirectoryExists(folder) || ShellDelete({folder}, options);
}
