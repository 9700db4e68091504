#pragma once

#include "toolkit/zip/ZipTypes.h"

#include <QHash>

#include <memory>
#include <vector>

struct zip;

/// What the directory of an archive says about one member.
struct TZipMember {
    quint64 Index = 0;
    /// With "/" between its levels, whatever the archive stores. A folder's name ends with one.
    QString Name;
    qint64 Size = 0;
    qint64 ModifiedSecsSinceEpoch = 0;
    bool Encrypted = false;
    bool Executable = false;
    bool IsLink = false;

    bool IsFolder() const { return Name.endsWith(u'/'); }
};

/// Reads a ZIP archive that nobody vouches for. Every failure is an EZipError. To unpack into a folder, use Unzip.
class TZipReader {
public:
    explicit TZipReader(const QString& fileName, const QString& password = {});

    /// The archive takes the password's ANSI bytes. Members that are not encrypted ignore it.
    void SetPassword(const QString& password);

    const std::vector<TZipMember>& Members() const { return FMembers; }
    qint64 UnpackedSize() const;

    /// Takes either separator and any case; null when there is no such member.
    const TZipMember* Find(const QString& name) const;

    QByteArray Read(const QString& name);

    /// Hands the content to `receive` piece by piece; false when that stopped it by returning false.
    ///
    /// A wrong password can pass the short verifier and then looks like damage. So damage under a password that has
    /// opened nothing yet throws EZipPassword, and only a second try with the same password reports it as damage.
    bool Read(const TZipMember& member, const std::function<bool(QByteArrayView)>& receive);

private:
    bool Decode(const TZipMember& member, const std::function<bool(QByteArrayView)>& receive);

    std::unique_ptr<zip, void (*)(zip*)> FArchive;
    std::vector<TZipMember> FMembers;
    mutable QHash<QString, qsizetype> FIndexByFoldedName;
    QByteArray FPassword;
    QByteArray FTrustedPassword;
};
