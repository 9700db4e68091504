#pragma once

#include "foundation/settings/CustomIniFile.h"
#include "platform/Registry.h"

#include <memory>

/// A registry key seen as an INI file: its sub-keys are the sections. Every change takes effect at once, and one
/// that the system refuses is lost.
class TRegistryIniFile : public TCustomIniFile {
public:
    explicit TRegistryIniFile(const QString& keyPath, TRegistryRoot root = rrCurrentUser)
        : TCustomIniFile(keyPath), FKey(root, keyPath) {}

    QString ReadString(const QString& section, const QString& ident, const QString& fallback = {}) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void EraseSection(const QString& section) override;
    bool ValueExists(const QString& section, const QString& ident) const override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSectionValues(const QString& section) const override;
    QStringList ReadSections() const override { return FKey.SubKeyNames(); }
    QStringList ReadSubSections(const QString& section) const override { return FKey.SubKey(section).SubKeyNames(); }
    void UpdateFile() override {}

private:
    TRegistryKey FKey;
};

/// A program's store: the machine's key, or the user's when that cannot be written. A portable program leaves the
/// registry alone and gets a temporary file, which only UpdateFile writes.
std::unique_ptr<TCustomIniFile> CreateRegistryIni(const QString& keyPath, bool isPortable);
