#pragma once

#include "foundation/settings/CustomIniFile.h"
#include "foundation/settings/NamedSequence.h"
#include "foundation/text/Encodings.h"

#include <optional>

/// A whole INI file in memory: read once, and written only by UpdateFile. Order and letter case are kept, comments
/// are not. Failures of the file throw EInOutError.
class TQivMemIniFile : public TCustomIniFile {
public:
    /// A missing file is an empty one. The file is decoded by its byte-order mark, and as ANSI when it has none; it
    /// is saved in `encoding`, or else as it was found.
    explicit TQivMemIniFile(const QString& fileName, std::optional<TEncoding> encoding = {});

    QString ReadString(const QString& section, const QString& ident, const QString& fallback = {}) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void EraseSection(const QString& section) override;
    bool ValueExists(const QString& section, const QString& ident) const override;
    /// Each key once, the first of its name; lines without "=" are no keys and are left out.
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSectionValues(const QString& section) const override;
    QStringList ReadSections() const override;
    void UpdateFile() override;

    void Clear() { FSections = {}; }
    /// A header that repeats a name opens a second section, which lookups never reach. This leaves one section of
    /// each name, holding every key of them once: the keys of the later ones follow, and the first value of a name
    /// stays.
    void MergeRepeatedSections();

    /// The lines of the file.
    QStringList GetStrings() const;
    void SetStrings(const QStringList& lines);

    TEncoding Encoding() const { return FEncoding; }
    void SetEncoding(TEncoding encoding) { FEncoding = encoding; }

private:
    /// A key, or a line without "=", which has no name and is only carried along and listed.
    struct TLine {
        QString Name;
        QString Value;
        bool IsKey = true;

        QString Text() const { return IsKey ? Name + u'=' + Value : Value; }
    };

    struct TSection {
        QString Name;
        TNamedSequence<TLine> Lines;
    };

    void LoadValues();
    const TNamedSequence<TLine>& LinesOf(const QString& section) const;

    TNamedSequence<TSection> FSections;
    TEncoding FEncoding = encANSI;
};
