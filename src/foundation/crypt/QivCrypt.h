#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The form in which passwords are stored: a salt of 16 bytes, the AES-256 ciphertext of the UTF-16 text, and a check
// value of 16 bytes. Players read what editors wrote, so not a byte of it may change. The key password of each kind
// of stored password is in toolkit/BuildSettings.h.

enum TCryptFormat { cfBase64, cfHex };

/// Without a salt, a random one is drawn.
QString EncryptString(const QString& text, const QString& password, TCryptFormat format,
                      const std::optional<QByteArray>& salt = {});
QString EncryptStringBase64(const QString& text, const QString& password);

/// These throw EReadError for a wrong password or a damaged text.
QString DecryptString(const QString& text, const QString& password, TCryptFormat format);
QString DecryptStringBase64(const QString& text, const QString& password);

/// The Base64 form as settings hold it: an empty value is stored empty, and reads as the fallback.
QString EncryptSetting(const QString& value, const QString& password);
QString DecryptSetting(const QString& stored, const QString& password, const QString& fallback = {});
