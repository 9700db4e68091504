#include "foundation/text/Encodings.h"

#include "foundation/text/Utf7.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QComboBox>
#include <QStringConverter>

#include <algorithm>

namespace {

/// The names and the byte-order mark of one encoding.
struct TEncodingInfo {
    TEncoding Encoding;
    const char* DisplayName;
    const char* StorageName;
    QByteArrayView Preamble;
};

constexpr TEncodingInfo Encodings[] = {
    {encANSI, "ANSI", "ANSI"},
    {encASCII, "ASCII", "ASCII"},
    {encUnicode, "Unicode", "Unicode", "\xFF\xFE"},
    {encUnicodeBigEndian, "Big Endian Unicode", "UnicodeBigEndian", "\xFE\xFF"},
    {encUTF8, "UTF-8", "UTF8", "\xEF\xBB\xBF"},
    {encUTF7, "UTF-7", "UTF7"},
};

/// In UTF-7 the mark shares its last letter with the character that follows.
constexpr QByteArrayView Utf7Signatures[] = {"+/v/", "+/v8", "+/v9", "+/v+"};

constexpr char16_t FirstNonAscii = 0x80;
constexpr uchar FirstLeadByte = 0xC0;

/// In UTF-8 a continuation byte follows a lead byte; in ANSI text such bytes mostly follow plain letters.
bool LooksLikeUtf8(QByteArrayView bytes) {
    qsizetype leadPairs = 0;
    qsizetype asciiPairs = 0;
    for (qsizetype i = 1; i < bytes.size(); ++i) {
        const auto previous = static_cast<uchar>(bytes[i - 1]);
        const auto current = static_cast<uchar>(bytes[i]);
        if (current >= FirstNonAscii && current < FirstLeadByte) {
            leadPairs += previous >= FirstLeadByte;
            asciiPairs += previous < FirstNonAscii;
        }
    }
    return leadPairs > 0 && leadPairs >= asciiPairs;
}

QString AsciiOnly(QString text) {
    std::ranges::replace_if(
        text, [](QChar c) { return c.unicode() >= FirstNonAscii; }, QChar(u'?'));
    return text;
}

QString Decode(QByteArrayView bytes, TEncoding encoding) {
    switch (encoding) {
    case encANSI:
        return FromAnsi(bytes);
    case encASCII:
        return AsciiOnly(QString::fromLatin1(bytes));
    case encUnicode:
        return QStringDecoder(QStringConverter::Utf16LE)(bytes);
    case encUnicodeBigEndian:
        return QStringDecoder(QStringConverter::Utf16BE)(bytes);
    case encUTF8:
        return QString::fromUtf8(bytes);
    case encUTF7:
        const QString text = FromUtf7(bytes);
        return text.startsWith(QChar::ByteOrderMark) ? text.sliced(1) : text;
    }
    return {};
}

} // namespace

QByteArray PreambleOf(TEncoding encoding) {
    return Encodings[encoding].Preamble.toByteArray();
}

std::optional<TEncoding> EncodingOfPreamble(QByteArrayView bytes) {
    for (const TEncodingInfo& info : Encodings) {
        if (!info.Preamble.isEmpty() && bytes.startsWith(info.Preamble))
            return info.Encoding;
    }
    return std::nullopt;
}

QByteArray EncodeText(QStringView text, TEncoding encoding) {
    switch (encoding) {
    case encANSI:
        return ToAnsi(text);
    case encASCII:
        return AsciiOnly(text.toString()).toLatin1();
    case encUnicode:
        return QStringEncoder(QStringConverter::Utf16LE)(text);
    case encUnicodeBigEndian:
        return QStringEncoder(QStringConverter::Utf16BE)(text);
    case encUTF8:
        return text.toUtf8();
    case encUTF7:
        return ToUtf7(text);
    }
    return {};
}

QString DecodeText(QByteArrayView bytes, std::optional<TEncoding> encoding) {
    if (const std::optional<TEncoding> marked = EncodingOfPreamble(bytes))
        return Decode(bytes.sliced(PreambleOf(*marked).size()), *marked);
    return Decode(bytes, encoding ? *encoding : DetectEncoding(bytes));
}

TEncoding DetectEncoding(QByteArrayView bytes) {
    if (const std::optional<TEncoding> marked = EncodingOfPreamble(bytes))
        return *marked;
    if (std::ranges::any_of(Utf7Signatures, [=](QByteArrayView signature) { return bytes.startsWith(signature); }))
        return encUTF7;
    return LooksLikeUtf8(bytes) ? encUTF8 : encANSI;
}

TEncoding DetectFileEncoding(const QString& fileName) {
    return DetectEncoding(ReadFileBytes(fileName));
}

bool IsUTF8File(const QString& fileName) {
    return LooksLikeUtf8(ReadFileBytes(fileName));
}

QString ReadTextFile(const QString& fileName, std::optional<TEncoding> encoding) {
    return DecodeText(ReadFileBytes(fileName), encoding);
}

QString EncodingToName(std::optional<TEncoding> encoding) {
    for (const TEncodingInfo& info : Encodings) {
        if (info.Encoding == encoding)
            return info.StorageName;
    }
    if (encoding)
        ShowError(Format("Encoding %s unbekannt. Wenden Sie sich an den Hersteller", static_cast<int>(*encoding)));
    return "Auto";
}

std::optional<TEncoding> NameToEncoding(const QString& name) {
    for (const TEncodingInfo& info : Encodings) {
        if (SameText(name, QString(info.StorageName)))
            return info.Encoding;
    }
    return std::nullopt;
}

QList<std::optional<TEncoding>> EncodingChoices(bool withAuto) {
    QList<std::optional<TEncoding>> choices;
    if (withAuto)
        choices.append(std::nullopt);
    for (const TEncodingInfo& info : Encodings)
        choices.append(info.Encoding);
    return choices;
}

QString EncodingDisplayName(std::optional<TEncoding> encoding) {
    return encoding ? Encodings[*encoding].DisplayName : "Automatisch";
}

void FillEncodingList(QComboBox& combo, bool withAuto) {
    combo.clear();
    for (const std::optional<TEncoding> encoding : EncodingChoices(withAuto))
        combo.addItem(EncodingDisplayName(encoding), encoding ? QVariant(static_cast<int>(*encoding)) : QVariant());
}

std::optional<TEncoding> GetComboEncoding(const QComboBox& combo) {
    const QVariant encoding = combo.currentData();
    return encoding.isValid() ? std::optional(static_cast<TEncoding>(encoding.toInt())) : std::nullopt;
}

void SelectComboEncoding(QComboBox& combo, std::optional<TEncoding> encoding) {
    const int index = combo.findData(encoding ? QVariant(static_cast<int>(*encoding)) : QVariant());
    combo.setCurrentIndex(std::max(index, 0));
}
