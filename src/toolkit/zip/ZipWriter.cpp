#include "toolkit/zip/ZipWriter.h"

#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"
#include "toolkit/zip/ZipHandle.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <exception>

namespace {

/// The end record alone. The library writes no archive without members.
constexpr char EmptyArchive[22] = {'P', 'K', 5, 6};

} // namespace

/// What the members of one Write share.
struct TZipWriter::TRun {
    const TZipWriter& Writer;
    TZipProgress Progress;
    bool Cancelled = false;
    /// An exception must not unwind through the library, so it waits here.
    std::exception_ptr Failure;
};

/// Feeds one member to the library, which asks for it while it closes the archive.
class TZipWriter::TSource {
public:
    TSource(TRun& run, qsizetype index) : FRun(run), FIndex(index), FMember(run.Writer.FMembers[index]) {}

    void AddTo(zip_t* archive) {
        if (FMember.Name.endsWith(u'/')) {
            if (zip_dir_add(archive, FMember.Name.toUtf8(), ZIP_FL_ENC_UTF_8) < 0)
                ThrowZipError(zip_get_error(archive));
            return;
        }
        zip_source_t* source = zip_source_function(archive, Callback, this);
        const zip_int64_t index = source ? zip_file_add(archive, FMember.Name.toUtf8(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            ThrowZipError(zip_get_error(archive));
        }
        const quint32 mode = zmFile | zmReadWrite | (FMember.Executable ? quint32(zmExecute) : 0);
        const QByteArray password = ToAnsi(FRun.Writer.Password);
        if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, FRun.Writer.Level) != 0 ||
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << zmShift) != 0 ||
            (!password.isEmpty() && zip_file_set_encryption(archive, index, ZIP_EM_AES_256, password) != 0))
            ThrowZipError(zip_get_error(archive));
    }

private:
    static zip_int64_t Callback(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) {
        auto& source = *static_cast<TSource*>(self);
        try {
            return source.Execute(command, data, size);
        } catch (...) {
            source.FRun.Failure = std::current_exception();
            return -1;
        }
    }

    zip_int64_t Execute(zip_source_cmd_t command, void* data, zip_uint64_t size) {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_READABLE;
        case ZIP_SOURCE_STAT:
            return Describe(*static_cast<zip_stat_t*>(data));
        case ZIP_SOURCE_OPEN:
            Open();
            return 0;
        case ZIP_SOURCE_READ:
            return Read(static_cast<char*>(data), size);
        case ZIP_SOURCE_ERROR: {
            const zip_error_t error{.zip_err = ZIP_ER_READ};
            return zip_error_to_data(&error, data, size);
        }
        default:
            FDevice.reset();
            return 0;
        }
    }

    zip_int64_t Describe(zip_stat_t& stat) const {
        stat.size = FMember.Size;
        stat.mtime = FMember.Modified.toSecsSinceEpoch();
        stat.valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
        return sizeof stat;
    }

    void Open() {
        FPiece = 0;
        FOffset = 0;
        if (!FMember.SourceFile.isEmpty())
            FDevice = OpenFileStream(FMember.SourceFile, QIODevice::ReadOnly);
        FRun.Progress.Member = FIndex;
        FRun.Progress.MemberDone = 0;
        FRun.Progress.MemberSize = FMember.Size;
    }

    /// Copies from the pieces of the content, across their borders.
    qint64 ReadContent(char* data, zip_uint64_t size) {
        qint64 count = 0;
        while (count < qint64(size) && FPiece < FMember.Content.size()) {
            const QByteArray& piece = FMember.Content[FPiece];
            const qint64 part = std::min(qint64(size) - count, piece.size() - FOffset);
            std::memcpy(data + count, piece.constData() + FOffset, part);
            count += part;
            FOffset += part;
            if (FOffset == piece.size()) {
                ++FPiece;
                FOffset = 0;
            }
        }
        return count;
    }

    zip_int64_t Read(char* data, zip_uint64_t size) {
        const qint64 count = FDevice ? FDevice->read(data, size) : ReadContent(data, size);
        if (count < 0) {
            throw EInOutError(
                Format("Die Datei \"%s\" kann nicht gelesen werden: %s", FMember.SourceFile, FDevice->errorString()));
        }
        FRun.Progress.MemberDone += count;
        FRun.Progress.Done += count;
        if (FRun.Writer.OnProgress && !FRun.Writer.OnProgress(FRun.Progress))
            FRun.Cancelled = true;
        return FRun.Cancelled ? -1 : count;
    }

    TRun& FRun;
    qsizetype FIndex;
    const TMember& FMember;
    std::unique_ptr<QIODevice> FDevice;
    qsizetype FPiece = 0;
    qint64 FOffset = 0;
};

void TZipWriter::AddBytes(const QString& name, const QByteArray& content) {
    AddBytes(name, QByteArrayList{content});
}

void TZipWriter::AddBytes(const QString& name, const QByteArrayList& pieces) {
    qint64 size = 0;
    for (const QByteArray& piece : pieces)
        size += piece.size();
    Add({.Name = name, .Content = pieces, .Size = size, .Modified = QDateTime::currentDateTime()});
}

void TZipWriter::AddFile(const QString& name, const QString& sourceFile) {
    const QFileInfo info(*OpenFileStream(sourceFile, QIODevice::ReadOnly));
    Add({.Name = name,
         .SourceFile = info.absoluteFilePath(),
         .Size = info.size(),
         .Modified = info.lastModified(),
         .Executable = info.permission(QFile::ExeOwner)});
}

void TZipWriter::Add(TMember member) {
    member.Name.replace(u'\\', u'/');
    if (FNames.contains(member.Name))
        throw EZipError(Format("Das Archiv enthält bereits eine Datei \"%s\".", member.Name));
    FNames.insert(member.Name);
    FMembers.push_back(std::move(member));
}

bool TZipWriter::Write(const QString& fileName) const {
    if (FMembers.empty()) {
        WriteFileBytes(fileName, QByteArrayView::fromArray(EmptyArchive));
        return true;
    }

    TRun run{*this};
    std::deque<TSource> sources;
    TZipHandle archive = OpenZip(fileName, ZIP_CREATE | ZIP_TRUNCATE);
    for (const TMember& member : FMembers) {
        run.Progress.Size += member.Size;
        sources.emplace_back(run, sources.size()).AddTo(archive.get());
    }

    if (zip_close(archive.get()) == 0) {
        std::ignore = archive.release();
        return true;
    }
    if (run.Failure)
        std::rethrow_exception(run.Failure);
    if (!run.Cancelled)
        ThrowZipError(zip_get_error(archive.get()));
    return false;
}
