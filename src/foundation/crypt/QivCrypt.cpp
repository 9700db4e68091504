#include "foundation/crypt/QivCrypt.h"

#include "foundation/crypt/Whirlpool0.h"
#include "toolkit/Exception.h"
#include "toolkit/crypto/Crypto.h"
#include "toolkit/io/ByteReader.h"

#include <QRandomGenerator>

#include <numeric>

namespace {

constexpr int SaltSize = 16;
constexpr int KeySize = 32;
constexpr int BlockSize = TAes::BlockSize;

QByteArray BigEndian(quint32 value) {
    QByteArray bytes(sizeof value, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Utf16Bytes(QStringView text) {
    QByteArray bytes;
    AppendUtf16(bytes, text);
    return bytes;
}

QByteArray RandomSalt() {
    quint32 words[SaltSize / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), SaltSize);
}

/// Each key byte folds one digest, which covers the key bytes before it.
QByteArray KDFx(const QByteArray& data, const QByteArray& seed) {
    constexpr quint32 Index = 1;
    const QByteArray input = BigEndian(Index) + BigEndian(seed.size()) + seed + BigEndian(data.size()) + data;
    QByteArray key;
    while (key.size() < KeySize) {
        const QByteArray digest = Whirlpool0(QByteArray(BigEndian(key.size()) + key + input));
        key += std::reduce(digest.begin(), digest.end(), '\0', std::bit_xor<char>());
    }
    return key;
}

/// Cipher block chaining over the whole blocks and 8-bit cipher feedback over the rest, so that the output is
/// exactly as long as the input. In both directions the register holds the last 16 bytes of ciphertext.
class TChainCipher {
public:
    TChainCipher(const QString& password, const QByteArray& salt)
        : FAes(KDFx(Utf16Bytes(password), salt)), FRegister(Encrypted(QByteArray(BlockSize, '\xFF'))) {}

    QByteArray Encrypt(QByteArrayView plain) {
        QByteArray cipher;
        for (; plain.size() >= BlockSize; plain = plain.sliced(BlockSize))
            cipher += FRegister = Encrypted(XorRegister(plain.first(BlockSize).toByteArray()));
        for (const char byte : plain) {
            cipher += char(byte ^ Encrypted(FRegister).front());
            ShiftIn(cipher.back());
        }
        return cipher;
    }

    QByteArray Decrypt(QByteArrayView cipher) {
        QByteArray plain;
        for (; cipher.size() >= BlockSize; cipher = cipher.sliced(BlockSize)) {
            QByteArray block = cipher.first(BlockSize).toByteArray();
            FAes.Decrypt(block);
            plain += XorRegister(block);
            FRegister = cipher.first(BlockSize).toByteArray();
        }
        for (const char byte : cipher) {
            plain += char(byte ^ Encrypted(FRegister).front());
            ShiftIn(byte);
        }
        return plain;
    }

    QByteArray CheckValue() { return Encrypted(FRegister); }

private:
    QByteArray Encrypted(QByteArray block) {
        FAes.Encrypt(block);
        return block;
    }

    QByteArray XorRegister(QByteArray block) const {
        std::ranges::transform(block, FRegister, block.begin(), std::bit_xor<char>());
        return block;
    }

    void ShiftIn(char byte) { FRegister.remove(0, 1).append(byte); }

    TAes FAes;
    QByteArray FRegister;
};

} // namespace

QString EncryptString(const QString& text, const QString& password, TCryptFormat format,
                      const std::optional<QByteArray>& salt) {
    QByteArray stored = salt ? *salt : RandomSalt();
    if (stored.size() != SaltSize)
        throw EInvalidOperation("Length(Salt) must be 16!");
    TChainCipher cipher(password, stored);
    stored += cipher.Encrypt(Utf16Bytes(text));
    stored += cipher.CheckValue();
    return QString::fromLatin1(format == cfBase64 ? stored.toBase64() : stored.toHex());
}

QString EncryptStringBase64(const QString& text, const QString& password) {
    return EncryptString(text, password, cfBase64);
}

QString DecryptString(const QString& text, const QString& password, TCryptFormat format) {
    const QByteArray stored =
        format == cfBase64 ? QByteArray::fromBase64(text.toLatin1()) : QByteArray::fromHex(text.toLatin1());
    const qsizetype size = stored.size() - SaltSize - BlockSize;
    if (size >= 0 && size % 2 == 0) {
        TChainCipher cipher(password, stored.first(SaltSize));
        TByteReader plain(cipher.Decrypt(stored.sliced(SaltSize, size)));
        if (cipher.CheckValue() == stored.last(BlockSize))
            return plain.ReadUtf16(size / 2);
    }
    throw EReadError("Invalid data");
}

QString DecryptStringBase64(const QString& text, const QString& password) {
    return DecryptString(text, password, cfBase64);
}

QString EncryptSetting(const QString& value, const QString& password) {
    return value.isEmpty() ? QString() : EncryptStringBase64(value, password);
}

QString DecryptSetting(const QString& stored, const QString& password, const QString& fallback) {
    return stored.isEmpty() ? fallback : DecryptStringBase64(stored, password);
}
