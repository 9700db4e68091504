#pragma once

#include <QStringList>

/// The folder into which encrypted containers are unpacked. No other user can enter it.
class TDecryptDir {
public:
    /// With a trailing separator. The folder need not exist, and Create may choose another.
    QString Path() const;

    /// Call it before unpacking; it returns Path(). Throws EInOutError.
    QString Create();

    /// Lets a file count as held open, for a program that has been started on it but may not have opened it yet.
    void KeepFile(const QString& fileName) { FKeptFiles.append(fileName); }

    /// Deletes all that no program holds open, and the folder itself once it is empty. It follows no link.
    void CleanUp() const;

private:
    QString Folder() const;

    /// Set when the usual folder is not to be trusted.
    QString FSubstitute;
    QStringList FKeptFiles;
};
