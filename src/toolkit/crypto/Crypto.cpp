#include "toolkit/crypto/Crypto.h"

#include "toolkit/Exception.h"

#include <gcrypt.h>

namespace {

void Check(gcry_error_t error) {
    if (error)
        throw EInvalidOperation(gcry_strerror(error));
}

void Initialise() {
    [[maybe_unused]] static const bool done = [] {
        gcry_check_version(nullptr);
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
}

gcry_cipher_hd_t OpenAes(qsizetype keySize) {
    Initialise();
    const int algorithm = keySize == 16 ? GCRY_CIPHER_AES128 : keySize == 24 ? GCRY_CIPHER_AES192 : GCRY_CIPHER_AES256;
    gcry_cipher_hd_t cipher = nullptr;
    Check(gcry_cipher_open(&cipher, algorithm, GCRY_CIPHER_MODE_ECB, 0));
    return cipher;
}

gcry_md_hd_t OpenHmacSha1() {
    Initialise();
    gcry_md_hd_t digest = nullptr;
    Check(gcry_md_open(&digest, GCRY_MD_SHA1, GCRY_MD_FLAG_HMAC));
    return digest;
}

} // namespace

TAes::TAes(QByteArrayView key) : FCipher(OpenAes(key.size()), gcry_cipher_close) {
    Check(gcry_cipher_setkey(FCipher.get(), key.data(), key.size()));
}

void TAes::Encrypt(std::span<char> blocks) {
    Check(gcry_cipher_encrypt(FCipher.get(), blocks.data(), blocks.size(), nullptr, 0));
}

void TAes::Decrypt(std::span<char> blocks) {
    Check(gcry_cipher_decrypt(FCipher.get(), blocks.data(), blocks.size(), nullptr, 0));
}

THmacSha1::THmacSha1(QByteArrayView key) : FDigest(OpenHmacSha1(), gcry_md_close) {
    Check(gcry_md_setkey(FDigest.get(), key.data(), key.size()));
}

void THmacSha1::Add(QByteArrayView data) {
    gcry_md_write(FDigest.get(), data.data(), data.size());
}

QByteArray THmacSha1::Result() {
    const auto* digest = reinterpret_cast<const char*>(gcry_md_read(FDigest.get(), GCRY_MD_SHA1));
    return QByteArray(digest, gcry_md_get_algo_dlen(GCRY_MD_SHA1));
}

QByteArray Pbkdf2Sha1(QByteArrayView password, QByteArrayView salt, int iterations, int length) {
    Initialise();
    QByteArray key(length, Qt::Uninitialized);
    Check(gcry_kdf_derive(password.data(), password.size(), GCRY_KDF_PBKDF2, GCRY_MD_SHA1, salt.data(), salt.size(),
                          iterations, key.size(), key.data()));
    return key;
}
