#include "support/TempDir.h"

#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QDirIterator>

QString TTempDir::Write(const QString& name, QByteArrayView content) const {
    const QString path = *this / name;
    ForceDirectories(ExtractFilePath(path));
    WriteFileBytes(path, content);
    return path;
}

QByteArray TTempDir::Read(const QString& name) const {
    return ReadFileBytes(*this / name);
}

QStringList TTempDir::Files() const {
    QStringList names;
    QDirIterator files(Path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        names += QDir(Path()).relativeFilePath(files.next());
    names.sort();
    return names;
}
