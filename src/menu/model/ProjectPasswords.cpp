#include "menu/model/ProjectPasswords.h"

#include "menu/model/StreamIni.h"
#include "toolkit/BuildSettings.h"

namespace {

struct TStoredPassword {
    const char* Key;
    const char* KeyPassword;
};

/// In the order of TPasswordKind.
constexpr TStoredPassword StoredPasswords[] = {
    {"eEP2", BuildSettings::ExitKey},
    {"eSP2", BuildSettings::StartKey},
    {"eEdP2", BuildSettings::EditKey},
    {"eSFP2", BuildSettings::ContainerKey},
};

} // namespace

QString ReadPassword(const TStreamIni& settings, TPasswordKind kind) {
    return settings.ReadStringCrypted(StoredPasswords[kind].Key, {}, StoredPasswords[kind].KeyPassword);
}

void WritePassword(TStreamIni& settings, TPasswordKind kind, const QString& password) {
    settings.WriteStringCrypted(StoredPasswords[kind].Key, password, StoredPasswords[kind].KeyPassword);
}
