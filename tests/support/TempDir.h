#pragma once

#include <QStringList>
#include <QTemporaryDir>

/// A folder that lives as long as the test.
class TTempDir {
public:
    QString Path() const { return FDir.path(); }
    QString operator/(const QString& name) const { return FDir.filePath(name); }

    /// Creates the file with its folders and returns its full path.
    QString Write(const QString& name, QByteArrayView content = {}) const;
    QByteArray Read(const QString& name) const;

    /// Every file below the folder, relative and sorted.
    QStringList Files() const;

private:
    QTemporaryDir FDir;
};
