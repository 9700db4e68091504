#include "toolkit/zip/ZipReader.h"

#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"
#include "toolkit/zip/ZipStream.h"

#include <array>
#include <limits>

namespace {

/// A few megabytes can unpack to more than any machine holds.
constexpr qint64 MaxSizeInMemory = qint64(2) << 30;
constexpr qint64 MaxSize = std::numeric_limits<qint64>::max();

QString WithSlashes(QString name) {
    return name.replace(u'\\', u'/');
}

TZipMember ReadDirectoryEntry(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_stat_index(archive, index, ZIP_FL_ENC_GUESS, &stat) != 0 ||
        zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        ThrowZipError(zip_get_error(archive));

    const quint32 mode = system == ZIP_OPSYS_UNIX ? attributes >> zmShift : 0;
    return {.Index = index,
            .Name = WithSlashes(QString::fromUtf8(stat.name)),
            .Size = qint64(std::min<quint64>(stat.size, MaxSize)),
            .ModifiedSecsSinceEpoch = stat.mtime,
            .Encrypted = stat.encryption_method != ZIP_EM_NONE,
            .Executable = (mode & zmExecute) != 0,
            .IsLink = (mode & zmTypeMask) == zmLink};
}

} // namespace

TZipReader::TZipReader(const QString& fileName, const QString& password)
    : FArchive(OpenZip(fileName, ZIP_RDONLY)), FPassword(ToAnsi(password)) {
    const zip_int64_t count = zip_get_num_entries(FArchive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index)
        FMembers.push_back(ReadDirectoryEntry(FArchive.get(), index));
}

void TZipReader::SetPassword(const QString& password) {
    FPassword = ToAnsi(password);
}

qint64 TZipReader::UnpackedSize() const {
    qint64 size = 0;
    for (const TZipMember& member : FMembers)
        size += std::min(member.Size, MaxSize - size);
    return size;
}

const TZipMember* TZipReader::Find(const QString& name) const {
    if (FIndexByFoldedName.isEmpty()) {
        for (auto member = FMembers.rbegin(); member != FMembers.rend(); ++member)
            FIndexByFoldedName.insert(member->Name.toCaseFolded(), member->Index);
    }
    const qsizetype index = FIndexByFoldedName.value(WithSlashes(name).toCaseFolded(), -1);
    return index < 0 ? nullptr : &FMembers[index];
}

QByteArray TZipReader::Read(const QString& name) {
    const TZipMember* member = Find(name);
    if (!member)
        throw EZipError(Format("Die Datei \"%s\" fehlt im Archiv.", name));
    if (member->Size > MaxSizeInMemory)
        throw EZipError(Format("Die Datei \"%s\" im Archiv ist zu groß.", name));

    QByteArray content;
    Read(*member, [&](QByteArrayView piece) {
        content += piece;
        return true;
    });
    return content;
}

bool TZipReader::Read(const TZipMember& member, const std::function<bool(QByteArrayView)>& receive) {
    if (!member.Encrypted || FPassword == FTrustedPassword)
        return Decode(member, receive);
    try {
        const bool complete = Decode(member, receive);
        FTrustedPassword = FPassword;
        return complete;
    } catch (const EZipPassword&) {
        throw;
    } catch (const EZipDiskFull&) {
        throw;
    } catch (const EZipError&) {
        FTrustedPassword = FPassword;
        throw EZipPassword();
    }
}

bool TZipReader::Decode(const TZipMember& member, const std::function<bool(QByteArrayView)>& receive) {
    const auto stream = OpenZipStream(FArchive.get(), member.Index, FPassword);
    const auto buffer = std::make_unique_for_overwrite<std::array<char, TZipStream::ChunkSize>>();
    qint64 remaining = member.Size;
    for (auto piece = stream->Read(*buffer); !piece.empty(); piece = stream->Read(*buffer)) {
        remaining -= piece.size();
        if (remaining < 0)
            break;
        if (!receive(piece))
            return false;
    }
    if (remaining != 0)
        ThrowZipError(ZIP_ER_INCONS);
    return true;
}
