#include "menu/model/RichTextLoaders.h"

#include "foundation/text/Encodings.h"
#include "toolkit/Exception.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"

namespace {

std::optional<QByteArray> TryReadFile(const QString& fileName) {
    try {
        return ReadFileBytes(fileName);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

TEncoding EncodingOf(const QByteArray& bytes) {
    // No 8-bit text has a zero byte, whereas UTF-16 without a mark has one in nearly every character.
    if (!EncodingOfPreamble(bytes) && bytes.size() % 2 == 0 && bytes.indexOf('\0') % 2 == 1)
        return encUnicode;
    return DetectEncoding(bytes);
}

void AddText(TRichDocument& document, const QByteArray& bytes, TEncoding encoding) {
    if (encoding != encUnicode && encoding != encUnicodeBigEndian)
        document.clear();
    document.AppendPlainText(DecodeText(bytes, encoding));
}

bool LoadTextAs(TRichDocument& document, const QString& fileName, TEncoding encoding) {
    const std::optional<QByteArray> bytes = TryReadFile(fileName);
    if (bytes)
        AddText(document, *bytes, encoding);
    return bytes.has_value();
}

} // namespace

bool LoadRichTextFile(TRichDocument& document, const QString& fileName) {
    const std::optional<QByteArray> bytes = TryReadFile(fileName);
    if (!bytes)
        return false;
    const QString extension = ExtractFileExt(fileName);
    if (SameText(extension, u".rtf"))
        return document.AppendRtf(*bytes);
    if (SameText(extension, u".rvf"))
        return document.AppendRvf(DecodeText(*bytes));
    AddText(document, *bytes, EncodingOf(*bytes));
    return true;
}

bool LoadUTF8TextFile(TRichDocument& document, const QString& fileName) {
    return LoadTextAs(document, fileName, encUTF8);
}

bool LoadAnsiTextFile(TRichDocument& document, const QString& fileName) {
    return LoadTextAs(document, fileName, encANSI);
}

std::optional<TRichContent> ReadRichTextFile(const QString& fileName, const TRichStyle& style) {
    TRichDocument scratch;
    scratch.KeepBackground = true;
    scratch.SetBaseStyle(style);
    if (!LoadRichTextFile(scratch, fileName))
        return std::nullopt;
    return ContentOf(scratch);
}

bool OpenRichTextFile(TRichDocument& document, const QString& fileName) {
    const std::optional<TRichContent> content = ReadRichTextFile(fileName, document.BaseStyle());
    if (content)
        document.SetContent(*content);
    return content.has_value();
}
