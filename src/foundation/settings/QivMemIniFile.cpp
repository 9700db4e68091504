#include "foundation/settings/QivMemIniFile.h"

#include "toolkit/io/Files.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

namespace {

/// What follows a line break would come back as a foreign key or section.
QString OnOneLine(const QString& text) {
    return ToLf(text).replace(u'\n', u' ');
}

} // namespace

TQivMemIniFile::TQivMemIniFile(const QString& fileName, std::optional<TEncoding> encoding) : TCustomIniFile(fileName) {
    LoadValues();
    FEncoding = encoding.value_or(FEncoding);
}

void TQivMemIniFile::LoadValues() {
    if (FileName().isEmpty() || !FileExists(FileName()))
        return;
    const QByteArray bytes = ReadFileBytes(FileName());
    FEncoding = EncodingOfPreamble(bytes).value_or(encANSI);
    SetStrings(TextToLines(DecodeText(bytes, FEncoding)));
}

void TQivMemIniFile::UpdateFile() {
    ReplaceFileBytes(FileName(), PreambleOf(FEncoding) + EncodeText(LinesToText(GetStrings()), FEncoding));
}

void TQivMemIniFile::SetStrings(const QStringList& lines) {
    Clear();
    TSection* section = nullptr;
    for (const QString& untrimmed : lines) {
        const QString trimmed = Trim(untrimmed);
        const QStringView line = trimmed;
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = &FSections.Append({Trim(line.sliced(1).chopped(1))});
        else if (!section)
            continue;
        else if (const qsizetype equals = line.indexOf(u'='); equals >= 0)
            section->Lines.Append({Trim(line.first(equals)), Trim(line.sliced(equals + 1))});
        else
            section->Lines.Append({.Value = trimmed, .IsKey = false});
    }
}

void TQivMemIniFile::MergeRepeatedSections() {
    TNamedSequence<TSection> merged;
    for (const TSection& section : FSections) {
        TSection& first = merged.FindOrAppend(section.Name);
        for (const TLine& line : section.Lines) {
            const TLine* known = first.Lines.Find(line.Name);
            if (!line.IsKey || !known || !known->IsKey)
                first.Lines.Append(line);
        }
    }
    FSections = std::move(merged);
}

QStringList TQivMemIniFile::GetStrings() const {
    QStringList lines;
    for (const TSection& section : FSections) {
        lines.append(OnOneLine(u'[' + section.Name + u']'));
        for (const TLine& line : section.Lines)
            lines.append(OnOneLine(line.Text()));
        lines.append(QString());
    }
    return lines;
}

const TNamedSequence<TQivMemIniFile::TLine>& TQivMemIniFile::LinesOf(const QString& section) const {
    static const TNamedSequence<TLine> none;
    const TSection* found = FSections.Find(section);
    return found ? found->Lines : none;
}

QString TQivMemIniFile::ReadString(const QString& section, const QString& ident, const QString& fallback) const {
    const TLine* line = LinesOf(section).Find(ident);
    return line && line->IsKey ? line->Value : fallback;
}

void TQivMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    TLine& line = FSections.FindOrAppend(section).Lines.FindOrAppend(ident);
    line.Value = value;
    line.IsKey = true;
}

void TQivMemIniFile::DeleteKey(const QString& section, const QString& ident) {
    if (ValueExists(section, ident))
        FSections.Find(section)->Lines.Remove(ident);
}

void TQivMemIniFile::EraseSection(const QString& section) {
    FSections.Remove(section);
}

bool TQivMemIniFile::ValueExists(const QString& section, const QString& ident) const {
    const TLine* line = LinesOf(section).Find(ident);
    return line && line->IsKey;
}

QStringList TQivMemIniFile::ReadSection(const QString& section) const {
    // A key listed twice would be written back twice, and the later, unchanged copy would win.
    const TNamedSequence<TLine>& lines = LinesOf(section);
    QStringList names;
    for (const TLine& line : lines) {
        if (line.IsKey && lines.Find(line.Name) == &line)
            names.append(line.Name);
    }
    return names;
}

QStringList TQivMemIniFile::ReadSectionValues(const QString& section) const {
    QStringList lines;
    for (const TLine& line : LinesOf(section))
        lines.append(line.Text());
    return lines;
}

QStringList TQivMemIniFile::ReadSections() const {
    QStringList names;
    for (const TSection& section : FSections)
        names.append(section.Name);
    return names;
}
