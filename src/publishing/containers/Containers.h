#pragma once

#include <QList>
#include <QStringList>

#include <optional>

// Encrypted containers: ZIP archives with AES-256. A container or an extracted file takes the place of an older one
// only when it is complete, so neither a failure nor a cancel destroys anything.

inline const QString ContainerExt = QStringLiteral(".qyv");
inline const QString ContainerFilter = QStringLiteral("Vantrelo Telvar (*.qyv)|*.qyv|Alle Dateien|*");

/// A file to encrypt.
struct TSourceFile {
    /// Its name in a container of several files, which begins with the name of the base folder.
    QString EntryName() const;

    QString Path;

    /// The folder through which the file was found; empty stands for its own.
    QString BaseDir;
};

/// Follows the work on containers and answers its questions. As it stands it asks nobody and overwrites nothing.
class TContainerFeedback {
public:
    virtual ~TContainerFeedback() = default;

    /// The work turns to the file at `index` of those that it was given.
    virtual void BeginFile([[maybe_unused]] qsizetype index, [[maybe_unused]] const QString& path) {}

    /// How far that file has come. False cancels the run.
    virtual bool Progress([[maybe_unused]] double percent) { return true; }

    virtual bool ConfirmOverwrite([[maybe_unused]] const QString& path) { return false; }

    /// Another password to try; nothing skips the container.
    virtual std::optional<QString> AskPassword([[maybe_unused]] const QString& container) { return std::nullopt; }

    /// True cancels the run, false tries again.
    virtual bool DiskFull([[maybe_unused]] const QString& path) { return true; }

    virtual void Failure(const QString& fileName, const QString& reason) = 0;
};

// Each returns how many of the given files it has dealt with in full.

int EncryptIntoContainer(const QList<TSourceFile>& files, const QString& container, const QString& password,
                         TContainerFeedback& feedback);

/// "a.txt" becomes the only entry of "a.txt.qyv" in `folder`.
int EncryptEachFile(const QList<TSourceFile>& files, const QString& folder, const QString& password,
                    TContainerFeedback& feedback);

/// Without a `folder`, each container is extracted beside itself.
int DecryptContainers(const QStringList& containers, const QString& folder, const QString& password,
                      TContainerFeedback& feedback);

/// What ChangeContainerPasswords needs to know.
struct TPasswordChange {
    QString OldPassword;
    QString NewPassword;

    /// The decrypted files lie in a private folder below this one for as long as they are needed.
    QString TempDir;
};

/// Stops at the first container that fails; that one and the rest keep the old password.
int ChangeContainerPasswords(const QStringList& containers, const TPasswordChange& change,
                             TContainerFeedback& feedback);

/// The containers that lie directly in the folder.
QStringList ListContainers(const QString& folder);
