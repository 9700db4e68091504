#include "platform/Registry.h"

#include "platform/windows/Win32.h"

#include <QtEndian>

namespace {

using TOpenKey = std::unique_ptr<HKEY__, TReleaseWith<RegCloseKey>>;

constexpr DWORD MaxNameLength = 16383;

HKEY HiveOf(TRegistryRoot root) {
    return root == rrLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

TOpenKey OpenToRead(TRegistryRoot root, const QString& path) {
    HKEY key = nullptr;
    return TOpenKey(RegOpenKeyExW(HiveOf(root), Wide(path), 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr);
}

TOpenKey OpenToWrite(TRegistryRoot root, const QString& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(HiveOf(root), Wide(path), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    return TOpenKey(status == ERROR_SUCCESS ? key : nullptr);
}

/// The calls that list keys and values differ only in the types of the results that we do not ask for.
QStringList Names(const TOpenKey& key, auto enumerate) {
    QStringList names;
    std::wstring name(MaxNameLength + 1, L'\0');
    for (DWORD length = name.size();
         key && enumerate(key.get(), names.size(), name.data(), &length, nullptr, nullptr, nullptr, nullptr) == 0;
         length = name.size())
        names << QString::fromWCharArray(name.data(), length);
    return names;
}

TRegistryValue Decode(DWORD type, const QByteArray& data) {
    if (type == REG_DWORD && data.size() == sizeof(qint32))
        return qFromLittleEndian<qint32>(data.constData());
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        return data;
    // The closing zero may be missing.
    const QString text(reinterpret_cast<const QChar*>(data.constData()), data.size() / sizeof(QChar));
    return text.left(text.indexOf(QChar::Null));
}

std::pair<DWORD, QByteArrayView> Encode(const TRegistryValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return {REG_SZ, {reinterpret_cast<const char*>(text->utf16()), (text->size() + 1) * qsizetype(sizeof(QChar))}};
    if (const auto* number = std::get_if<qint32>(&value))
        return {REG_DWORD, {reinterpret_cast<const char*>(number), sizeof *number}};
    return {REG_BINARY, std::get<QByteArray>(value)};
}

bool IsGone(LSTATUS status) {
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

} // namespace

bool TRegistryKey::Exists() const {
    return OpenToRead(FRoot, FPath) != nullptr;
}

QStringList TRegistryKey::SubKeyNames() const {
    return Names(OpenToRead(FRoot, FPath), RegEnumKeyExW);
}

QStringList TRegistryKey::ValueNames() const {
    return Names(OpenToRead(FRoot, FPath), RegEnumValueW);
}

std::optional<TRegistryValue> TRegistryKey::Read(const QString& name) const {
    const TOpenKey key = OpenToRead(FRoot, FPath);
    QByteArray data;
    DWORD type = REG_NONE;
    DWORD size = 1;
    LSTATUS status = ERROR_MORE_DATA;
    while (key && status == ERROR_MORE_DATA) {
        data.resize(size);
        status = RegQueryValueExW(key.get(), Wide(name), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size);
    }
    return status == ERROR_SUCCESS ? std::optional(Decode(type, data.left(size))) : std::nullopt;
}

bool TRegistryKey::Create() const {
    return OpenToWrite(FRoot, FPath) != nullptr;
}

bool TRegistryKey::Write(const QString& name, const TRegistryValue& value) const {
    const TOpenKey key = OpenToWrite(FRoot, FPath);
    const auto [type, data] = Encode(value);
    return key && RegSetValueExW(key.get(), Wide(name), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 data.size()) == ERROR_SUCCESS;
}

bool TRegistryKey::DeleteValue(const QString& name) const {
    return IsGone(RegDeleteKeyValueW(HiveOf(FRoot), Wide(FPath), Wide(name)));
}

bool TRegistryKey::Delete() const {
    // Without a path the call would empty the whole hive.
    return !FPath.isEmpty() && IsGone(RegDeleteTreeW(HiveOf(FRoot), Wide(FPath)));
}
