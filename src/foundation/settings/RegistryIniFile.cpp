#include "foundation/settings/RegistryIniFile.h"

#include "foundation/settings/QivMemIniFile.h"
#include "platform/Paths.h"
#include "platform/SpecialFolders.h"

QString TRegistryIniFile::ReadString(const QString& section, const QString& ident, const QString& fallback) const {
    const std::optional<TRegistryValue> value = FKey.SubKey(section).Read(ident);
    if (!value)
        return fallback;
    if (const auto* number = std::get_if<qint32>(&*value))
        return QString::number(*number);
    const auto* text = std::get_if<QString>(&*value);
    return text ? *text : fallback;
}

void TRegistryIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    FKey.SubKey(section).Write(ident, value);
}

void TRegistryIniFile::DeleteKey(const QString& section, const QString& ident) {
    FKey.SubKey(section).DeleteValue(ident);
}

void TRegistryIniFile::EraseSection(const QString& section) {
    const TRegistryKey key = FKey.SubKey(section);
    if (key.Path() != FKey.Path()) {
        key.Delete();
        return;
    }
    // The unnamed section is the key itself, which also holds all the others.
    for (const QString& name : key.ValueNames())
        key.DeleteValue(name);
}

bool TRegistryIniFile::ValueExists(const QString& section, const QString& ident) const {
    return FKey.SubKey(section).Read(ident).has_value();
}

QStringList TRegistryIniFile::ReadSection(const QString& section) const {
    return FKey.SubKey(section).ValueNames();
}

QStringList TRegistryIniFile::ReadSectionValues(const QString& section) const {
    QStringList lines;
    for (const QString& name : ReadSection(section))
        lines.append(name + u'=' + ReadString(section, name));
    return lines;
}

std::unique_ptr<TCustomIniFile> CreateRegistryIni(const QString& keyPath, bool isPortable) {
    if (isPortable)
        return std::make_unique<TQivMemIniFile>(TempFolder() + PathDelim() + "Temp.ini");
    if (TRegistryKey(rrLocalMachine, keyPath).Create())
        return std::make_unique<TRegistryIniFile>(keyPath, rrLocalMachine);
    TRegistryKey(rrCurrentUser, keyPath).Create();
    return std::make_unique<TRegistryIniFile>(keyPath, rrCurrentUser);
}
