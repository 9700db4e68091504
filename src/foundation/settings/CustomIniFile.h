#pragma once

#include <QDateTime>
#include <QStringList>

/// Keys and values in named sections, wherever they are kept. Names ignore case, and the empty name is a section
/// like any other. Values of other types are stored as text, in forms that do not depend on the locale.
class TCustomIniFile {
public:
    explicit TCustomIniFile(QString fileName) : FFileName(std::move(fileName)) {}
    virtual ~TCustomIniFile() = default;
    Q_DISABLE_COPY_MOVE(TCustomIniFile)

    QString FileName() const { return FFileName; }

    virtual QString ReadString(const QString& section, const QString& ident, const QString& fallback = {}) const = 0;
    virtual void WriteString(const QString& section, const QString& ident, const QString& value) = 0;
    virtual void DeleteKey(const QString& section, const QString& ident) = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual bool ValueExists(const QString& section, const QString& ident) const = 0;
    /// A section without keys counts as missing; the XML form counts an element without keys.
    virtual bool SectionExists(const QString& section) const { return HoldsKeys(section); }
    /// True when the section holds at least one key, the same way in every format.
    bool HoldsKeys(const QString& section) const;

    /// The names of the section's keys.
    virtual QStringList ReadSection(const QString& section) const = 0;
    /// The section's keys as "name=value".
    virtual QStringList ReadSectionValues(const QString& section) const = 0;
    virtual QStringList ReadSections() const = 0;
    /// The sections whose names continue `section` with a backslash, without that beginning.
    virtual QStringList ReadSubSections(const QString& section) const;

    /// Writes what is so far only in memory.
    virtual void UpdateFile() = 0;

    /// True only for "1".
    bool ReadBool(const QString& section, const QString& ident, bool fallback = false) const;
    void WriteBool(const QString& section, const QString& ident, bool value);

    int ReadInteger(const QString& section, const QString& ident, int fallback = 0) const;
    void WriteInteger(const QString& section, const QString& ident, int value);

    // Dates are written as YYYY-MM-DD and also read as DD.MM.YYYY. Any other text throws EConvertError.
    QDate ReadDate(const QString& section, const QString& ident, QDate fallback) const;
    QTime ReadTime(const QString& section, const QString& ident, QTime fallback) const;
    QDateTime ReadDateTime(const QString& section, const QString& ident, const QDateTime& fallback) const;
    void WriteDate(const QString& section, const QString& ident, QDate value);
    void WriteTime(const QString& section, const QString& ident, QTime value);
    void WriteDateTime(const QString& section, const QString& ident, const QDateTime& value);

private:
    QString FFileName;
};

/// The comma is the decimal separator and points are dropped, so "3.14" reads as 314.
double ReadIniFloat(const TCustomIniFile& ini, const QString& section, const QString& key, double fallback);
void WriteIniFloat(TCustomIniFile& ini, const QString& section, const QString& key, int precision, double value);
