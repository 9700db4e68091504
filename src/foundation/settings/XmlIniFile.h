#pragma once

#include "foundation/settings/CustomIniFile.h"
#include "toolkit/xml/XmlDocument.h"

/// Settings as an XML document. A section is an element "section", nested at each backslash of its name, and a key
/// is an element within it. Failures of the file throw EInOutError or EReadError.
class TXmlIniFile : public TCustomIniFile {
public:
    explicit TXmlIniFile(const QString& fileName);

    QString ReadString(const QString& section, const QString& ident, const QString& fallback = {}) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void EraseSection(const QString& section) override;
    bool ValueExists(const QString& section, const QString& ident) const override;
    /// True also for a section without keys.
    bool SectionExists(const QString& section) const override;
    /// Lists the sections within it too.
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSectionValues(const QString& section) const override;
    /// Only the innermost sections, by their full names.
    QStringList ReadSections() const override;
    void UpdateFile() override;

private:
    TXmlNode Find(const QString& section, const QString& ident = {}) const;

    TXmlDocument FDocument{"ini"};
};
