#pragma once

#include "toolkit/zip/ZipTypes.h"

#include <QByteArrayList>
#include <QDateTime>
#include <QSet>

#include <vector>

enum TZipLevel { zlNormal = 6, zlMax = 9 };

/// Collects members and writes them as a new ZIP archive, with Zip64 only where it is needed.
/// Member names take either separator; adding one twice throws EZipError.
class TZipWriter {
public:
    /// When it is not empty, every member is encrypted with WinZip AES-256 under its ANSI bytes.
    QString Password;
    TZipLevel Level = zlNormal;
    TZipProgressEvent OnProgress;

    void AddBytes(const QString& name, const QByteArray& content);
    /// The same for content that comes in pieces, such as a large document's text, which is never joined.
    void AddBytes(const QString& name, const QByteArrayList& pieces);

    /// Needed only for a folder that may be empty. `name` ends with a separator.
    void AddFolder(const QString& name) { Add({.Name = name}); }

    /// Throws EInOutError for a file that cannot be read; its content is streamed later, by Write.
    void AddFile(const QString& name, const QString& sourceFile);

    /// The archive replaces a file of that name only once it is complete: a cancel, which gives false, and a failure,
    /// which throws, leave nothing behind and may be followed by another try.
    bool Write(const QString& fileName) const;

private:
    struct TMember {
        QString Name;
        QByteArrayList Content;
        QString SourceFile;
        qint64 Size = 0;
        QDateTime Modified;
        bool Executable = false;
    };
    struct TRun;
    class TSource;

    void Add(TMember member);

    std::vector<TMember> FMembers;
    QSet<QString> FNames;
};
