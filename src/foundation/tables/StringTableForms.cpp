// The stored forms of TStringTable. All but the comma text are built on its CSV rows.

#include "foundation/tables/StringTable.h"

#include "foundation/settings/CustomIniFile.h"
#include "foundation/tables/TokenizerCSV.h"
#include "foundation/text/Affixes.h"
#include "foundation/text/Compose.h"
#include "foundation/text/Split.h"
#include "toolkit/Rounding.h"
#include "toolkit/components/StreamSignature.h"
#include "toolkit/io/ByteReader.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/StringList.h"

namespace {

constexpr QChar SEP_CSV_ALL_FIELD = u'|';
constexpr QChar SEP_CSV_ALL_TEXT = u'#';

constexpr QStringView StreamTag = u"⁅VUK_STBL⁆";
constexpr int StreamVersion = 1;
constexpr int ProgressStepPercent = 10;

void LoadRows(TStringTable& table, TByteReader& stream, const std::function<QString(qint32 length)>& readText) {
    table.Clear();
    if (ReadStreamSignature(stream, StreamTag) != StreamVersion)
        return;
    try {
        const qint32 count = TByteReader(stream.ReadBytes(stream.Read<qint32>())).Read<qint32>();
        while (table.Count() < count)
            table.LineFromCSV(readText(stream.Read<qint32>()));
    } catch (const EReadError&) {
        // Whoever reads on must not take the broken row for data of their own.
        stream.Skip(stream.Remaining());
    }
}

} // namespace

QString TStringTable::LineToCSV(int row, QChar sepField, QChar sepText, bool canHaveLineBreaks) const {
    if (row < 0 || row >= Count())
        return {};
    QString text;
    for (int col = 0; col < FColCount; ++col)
        text += QuoteCSVField(GetCell(col, row), sepField, sepText, canHaveLineBreaks);
    RemoveLastChar(sepField, text);
    return text;
}

void TStringTable::LineFromCSV(const QString& text) {
    TQivTokenizerCSV tokenizer;
    tokenizer.Split(text);
    Add(tokenizer.Tokens);
}

QString TStringTable::SaveToCSV() const {
    QString text;
    for (int row = 0; row < Count(); ++row)
        text += QuoteCSVField(LineToCSV(row), SEP_CSV_ALL_FIELD, SEP_CSV_ALL_TEXT);
    RemoveLastChar(SEP_CSV_ALL_FIELD, text);
    return text;
}

void TStringTable::LoadFromCSV(const QString& text) {
    Clear();
    TQivTokenizerCSV tokenizer(SEP_CSV_ALL_FIELD, SEP_CSV_ALL_TEXT);
    tokenizer.FillTokenList = false;
    tokenizer.OnTokenFound = [this](const QString& row) { LineFromCSV(row); };
    tokenizer.Split(text);
}

void TStringTable::LoadFromListViewCommaText(const QString& text) {
    Clear();
    for (const QString& row : FromCommaText(text))
        Add(SplitByChar(row, u'\t'));
}

void TStringTable::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.EraseSection(section);
    ini.WriteInteger(section, "Count", Count());
    for (int row = 0; row < Count(); ++row)
        ini.WriteString(section, QString::number(row), LineToCSV(row));
}

void TStringTable::LoadFromIni(const TCustomIniFile& ini, const QString& section, const TLoadEvents& events) {
    Clear();
    const int expected = ini.ReadInteger(section, "Count", 0);
    if (events.OnLoadProgressStart)
        events.OnLoadProgressStart(expected);
    while (ini.ValueExists(section, QString::number(Count()))) {
        LineFromCSV(ini.ReadString(section, QString::number(Count()), {}));
        if (events.OnLoadProgress && expected > 0 && Round(100.0 * Count() / expected) % ProgressStepPercent == 0)
            events.OnLoadProgress(Count());
    }
}

void TStringTable::SaveToStream(QByteArray& stream) const {
    WriteStreamSignature(stream, StreamTag, StreamVersion);
    AppendLittleEndian<qint32>(stream, sizeof(qint32));
    AppendLittleEndian<qint32>(stream, Count());
    for (int row = 0; row < Count(); ++row) {
        const QString text = LineToCSV(row);
        AppendLittleEndian(stream, static_cast<qint32>(text.size()));
        AppendUtf16(stream, text);
    }
}

void TStringTable::LoadFromStream(TByteReader& stream) {
    LoadRows(*this, stream, [&](qint32 length) { return stream.ReadUtf16(length); });
}

void TStringTable::LoadFromStreamANSI(TByteReader& stream) {
    LoadRows(*this, stream, [&](qint32 length) { return FromAnsi(stream.ReadView(length)); });
}
