#pragma once

#include <QByteArray>

#include <memory>
#include <span>

struct gcry_cipher_handle;
struct gcry_md_handle;

/// The bare AES block function. The modes that our formats need are not the usual ones, so callers add their own.
class TAes {
public:
    static constexpr int BlockSize = 16;

    /// The key has 16, 24 or 32 bytes.
    explicit TAes(QByteArrayView key);

    /// Both work in place on whole blocks, each block by itself.
    void Encrypt(std::span<char> blocks);
    void Decrypt(std::span<char> blocks);

private:
    std::unique_ptr<gcry_cipher_handle, void (*)(gcry_cipher_handle*)> FCipher;
};

/// HMAC-SHA1 of data that comes in pieces; several times faster than Qt's, which matters for large containers.
class THmacSha1 {
public:
    explicit THmacSha1(QByteArrayView key);

    void Add(QByteArrayView data);
    QByteArray Result();

private:
    std::unique_ptr<gcry_md_handle, void (*)(gcry_md_handle*)> FDigest;
};

QByteArray Pbkdf2Sha1(QByteArrayView password, QByteArrayView salt, int iterations, int length);
