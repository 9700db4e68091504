#pragma once

#include "foundation/settings/CustomIniFile.h"

#include <memory>
#include <optional>

class QIODevice;

enum TQivIniFormat { sifUnicode, sifXML, sifANSI, sifRegistry };

/// The settings file of all programs, and the reader and writer of every other INI file. It is read once and written
/// back when the object ends, provided that something has changed.
class TQivIni : public TCustomIniFile {
public:
    /// Reads the file, as sifUnicode, only when it is first needed.
    explicit TQivIni(const QString& fileName);
    /// For sifRegistry the name is that of a key of the user's hive. Throws when an existing file cannot be read.
    TQivIni(const QString& fileName, TQivIniFormat format);
    ~TQivIni() override;

    TQivIniFormat IniFormat() const { return FIniFormat; }

    QString ReadString(const QString& section, const QString& ident, const QString& fallback = {}) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void EraseSection(const QString& section) override;
    bool ValueExists(const QString& section, const QString& ident) const override;
    bool SectionExists(const QString& section) const override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSectionValues(const QString& section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSubSections(const QString& section) const override;

    double ReadFloat(const QString& section, const QString& ident, double fallback = 0) const;
    void WriteFloat(const QString& section, const QString& ident, double value);

    /// Binary values are not supported, and both say so in an error box.
    QByteArray ReadBinaryStream(const QString& section, const QString& ident) const;
    void WriteBinaryStream(const QString& section, const QString& ident, const QByteArray& value);

    /// Shows a failure in an error box, and does nothing when the file's folder is missing.
    void UpdateFile() override;
    /// Shows nothing and returns the reason of a failure, a missing folder included. Whoever must know whether the
    /// file was written calls this and switches SaveAtFree off.
    [[nodiscard]] std::optional<QString> TryUpdateFile();

    /// The whole content as INI text, in ANSI. These three work for sifUnicode and sifANSI only.
    void SaveToStream(QIODevice& stream) const;
    void SetStrings(const QStringList& lines);
    void SetStrings(const QString& text);

    bool SaveAtFree = true;
    /// The decimals that WriteFloat keeps.
    int FloatPrecision = 2;

private:
    TCustomIniFile& BackEnd() const;

    TQivIniFormat FIniFormat = sifUnicode;
    mutable std::unique_ptr<TCustomIniFile> FBackEnd;
    bool FChanged = false;
};
