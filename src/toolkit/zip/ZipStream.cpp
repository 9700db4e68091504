#include "toolkit/zip/ZipStream.h"

#include "toolkit/crypto/Crypto.h"

#include <QtEndian>
#include <zlib.h>

#include <array>

namespace {

using TChunk = std::array<char, TZipStream::ChunkSize>;

/// A member as the library decodes it, or its stored bytes.
class TLibraryStream : public TZipStream {
public:
    TLibraryStream(zip_t* archive, zip_uint64_t index, zip_flags_t flags, const char* password)
        : FFile(zip_fopen_index_encrypted(archive, index, flags, password), zip_fclose) {
        if (!FFile)
            ThrowZipError(zip_get_error(archive));
    }

    std::span<char> Read(std::span<char, ChunkSize> buffer) override { return ReadSome(buffer); }

    void ReadExactly(std::span<char> buffer) {
        if (ReadSome(buffer).size() != buffer.size())
            ThrowZipError(ZIP_ER_EOF);
    }

    QByteArray ReadBytes(qsizetype count) {
        QByteArray bytes(count, Qt::Uninitialized);
        ReadExactly(bytes);
        return bytes;
    }

private:
    std::span<char> ReadSome(std::span<char> buffer) {
        const zip_int64_t count = zip_fread(FFile.get(), buffer.data(), buffer.size());
        if (count < 0)
            ThrowZipError(zip_file_get_error(FFile.get()));
        return buffer.first(count);
    }

    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> FFile;
};

/// Decrypts a WinZip AES member: salt, password verifier, data in counter mode, authentication code.
/// libzip 1.7 can do that too, but takes ten times as long and refuses members that carry no CRC, as 7-Zip's do.
class TAesStream : public TZipStream {
public:
    TAesStream(zip_t* archive, const zip_stat_t& stat, const QByteArray& password)
        : FStored(archive, stat.index, ZIP_FL_ENCRYPTED, nullptr) {
        const int keySize = 16 + 8 * (stat.encryption_method - ZIP_EM_AES_128);
        const QByteArray salt = FStored.ReadBytes(keySize / 2);
        const QByteArray keys = Pbkdf2Sha1(password, salt, KeyIterations, 2 * keySize + VerifierSize);
        if (FStored.ReadBytes(VerifierSize) != keys.last(VerifierSize))
            throw EZipPassword();
        FRemaining = qint64(stat.comp_size) - salt.size() - VerifierSize - CodeSize;
        if (FRemaining < 0)
            ThrowZipError(ZIP_ER_INCONS);
        FAes.emplace(keys.first(keySize));
        FCode.emplace(keys.sliced(keySize, keySize));
    }

    std::span<char> Read(std::span<char, ChunkSize> buffer) override {
        const std::span<char> data = buffer.first(std::min<qint64>(FRemaining, ChunkSize));
        if (!data.empty()) {
            FStored.ReadExactly(data);
            FRemaining -= data.size();
            FCode->Add(data);
            XorKeyStream(buffer, (data.size() + TAes::BlockSize - 1) / TAes::BlockSize);
        } else if (FStored.ReadBytes(CodeSize) != FCode->Result().first(CodeSize)) {
            ThrowZipError(ZIP_ER_CRC);
        }
        return data;
    }

private:
    static constexpr int KeyIterations = 1000;
    static constexpr int VerifierSize = 2;
    static constexpr int CodeSize = 10;

    /// The counter is little-endian, unlike that of the standard mode.
    void XorKeyStream(std::span<char, ChunkSize> buffer, size_t blocks) {
        FKeyStream.assign(2 * blocks, 0);
        for (size_t block = 0; block < blocks; ++block)
            FKeyStream[2 * block] = qToLittleEndian(++FCounter);
        FAes->Encrypt({reinterpret_cast<char*>(FKeyStream.data()), blocks * TAes::BlockSize});
        char* word = buffer.data();
        for (const quint64 key : FKeyStream) {
            qToUnaligned(qFromUnaligned<quint64>(word) ^ key, word);
            word += sizeof key;
        }
    }

    TLibraryStream FStored;
    std::optional<TAes> FAes;
    std::optional<THmacSha1> FCode;
    std::vector<quint64> FKeyStream;
    quint64 FCounter = 0;
    qint64 FRemaining = 0;
};

/// Unpacks the deflated data of another stream.
class TInflateStream : public TZipStream {
public:
    explicit TInflateStream(std::unique_ptr<TZipStream> source) : FSource(std::move(source)) {
        if (inflateInit2(&FState, -MAX_WBITS) != Z_OK)
            ThrowZipError(ZIP_ER_MEMORY);
    }

    ~TInflateStream() override { inflateEnd(&FState); }

    std::span<char> Read(std::span<char, ChunkSize> buffer) override {
        FState.next_out = reinterpret_cast<Bytef*>(buffer.data());
        FState.avail_out = ChunkSize;
        while (!FEnded && FState.avail_out > 0)
            Inflate();
        return buffer.first(ChunkSize - FState.avail_out);
    }

private:
    void Inflate() {
        const int status = inflate(&FState, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            FEnded = true;
            // Only a source that is read to its end checks its authentication code.
            while (Refill())
                continue;
        } else if (status != Z_OK && (status != Z_BUF_ERROR || !Refill())) {
            ThrowZipError(ZIP_ER_COMPRESSED_DATA);
        }
    }

    bool Refill() {
        const std::span<char> input = FSource->Read(*FInput);
        FState.next_in = reinterpret_cast<Bytef*>(input.data());
        FState.avail_in = input.size();
        return !input.empty();
    }

    std::unique_ptr<TZipStream> FSource;
    std::unique_ptr<TChunk> FInput = std::make_unique_for_overwrite<TChunk>();
    z_stream FState{};
    bool FEnded = false;
};

} // namespace

std::unique_ptr<TZipStream> OpenZipStream(zip_t* archive, zip_uint64_t index, const QByteArray& password) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0)
        ThrowZipError(zip_get_error(archive));
    if (stat.encryption_method != ZIP_EM_NONE && password.isEmpty())
        throw EZipPassword();
    // libzip 1.7 would refuse it too, but leak the half-opened member.
    if (stat.encryption_method == ZIP_EM_UNKNOWN)
        ThrowZipError(ZIP_ER_ENCRNOTSUPP);

    const bool aes = stat.encryption_method >= ZIP_EM_AES_128 && stat.encryption_method <= ZIP_EM_AES_256;
    if (aes && stat.comp_method == ZIP_CM_STORE)
        return std::make_unique<TAesStream>(archive, stat, password);
    if (aes && stat.comp_method == ZIP_CM_DEFLATE)
        return std::make_unique<TInflateStream>(std::make_unique<TAesStream>(archive, stat, password));
    return std::make_unique<TLibraryStream>(archive, index, 0, password.constData());
}
