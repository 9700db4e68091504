#pragma once

#include "foundation/crypt/QivCrypt.h"
#include "foundation/settings/CustomIniFile.h"

// Passwords in settings files. The readers throw EReadError for a value that `password` does not open.

inline QString ReadIniFileCrypted(const TCustomIniFile& ini, const QString& section, const QString& key,
                                  const QString& fallback, const QString& password) {
    return DecryptSetting(ini.ReadString(section, key), password, fallback);
}

inline void WriteIniFileCrypted(TCustomIniFile& ini, const QString& section, const QString& key,
                                const QString& password, const QString& value) {
    ini.WriteString(section, key, EncryptSetting(value, password));
}

inline QString ReadIniCrypted(const TCustomIniFile& ini, const QString& section, const QString& key,
                              const QString& password) {
    return ReadIniFileCrypted(ini, section, key, {}, password);
}

inline constexpr auto& WriteIniCrypted = WriteIniFileCrypted;
