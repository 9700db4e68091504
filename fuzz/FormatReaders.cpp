// The readers of texts, settings, tables and program files.

#include "Reader.h"
#include "foundation/crypt/QivCrypt.h"
#include "foundation/files/ExeIcon.h"
#include "foundation/files/PeImage.h"
#include "foundation/graphics/IconFile.h"
#include "foundation/settings/QivIni.h"
#include "foundation/tables/TokenizerCSV.h"
#include "foundation/tables/TokenizerTag.h"
#include "foundation/text/Encodings.h"
#include "foundation/text/Tagger.h"
#include "menu/model/RvfString.h"
#include "publishing/update/VersionFile.h"
#include "support/Locations.h"
#include "support/TempDir.h"
#include "support/WindowsProgram.h"
#include "toolkit/graphics/Picture.h"
#include "toolkit/io/Files.h"
#include "toolkit/richtext/RichDocument.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/Rvf.h"

namespace {

constexpr char Password[] = "Schlüssel";

/// This takes far longer than reading, so it is done for one input in eight.
void LayOutAndWrite(const TRichContent& content, const QByteArray& input) {
    if (qChecksum(input) % 8 != 0)
        return;
    TRichDocument document;
    document.SetContent(content);
    document.setTextWidth(300);
    document.size();
    document.ToRvf();
    document.ToRtf();
}

void ReadRtfFile(const QByteArray& input, const TTempDir&) {
    LayOutAndWrite(ReadRtf(input), input);
}

QByteArrayList RtfSeeds(const TTempDir&) {
    const QByteArray letter = ReadFileBytes(SourcePath("tests/fixtures/letter.rtf"));
    return {
        letter, WriteRtf(ReadRtf(letter)),
        R"({\rtf1\ansicpg1252\deff0{\fonttbl{\f0\fcharset0 Arial;}}{\colortbl;\red1\green2\blue3;}\fs20\cf1\uc1\u228?\'e4})",
        R"({\rtf1\li30\fi-15\ri15\sb15\sa15\sl240\slmult1\tx300\ls1\ilvl1 a\tab b\par})",
        R"({\rtf1\trowd\trgaph15\trleft15\clvmgf\cellx300\clmgf\cellx600\intbl a\cell b\cell\row})"};
}

/// Markup gets its Base64 coat here, since the fuzzer cannot see through one.
void ReadRichText(const QByteArray& input, const TTempDir&) {
    if (input.startsWith('<'))
        LayOutAndWrite(ReadRvf(RvfSignature.toString() + input.toBase64()), input);
    else if (const std::optional<TRVFString> text = StripRVFStringHeader(QString::fromUtf8(input)))
        LayOutAndWrite(ReadRvf(text->Rvf()), input);
}

QByteArrayList RichTextSeeds(const TTempDir& dir) {
    const QString letter = WriteRvf(ReadRtf(RtfSeeds(dir).first()));
    return {QByteArray::fromBase64(letter.sliced(RvfSignature.size()).toLatin1()),
            ToRVFString(WriteRvf(ReadRtf("{\\rtf1 a}")), clRed).toUtf8()};
}

void ReadIni(const QByteArray& input, const TTempDir& dir) {
    TQivIni ini(dir.Write("Settings.ini", input), input.startsWith('<') ? sifXML : sifUnicode);
    for (const QString& section : ini.ReadSections()) {
        ini.ReadSubSections(section);
        ini.ReadSectionValues(section);
        for (const QString& key : ini.ReadSection(section)) {
            ini.ReadInteger(section, key);
            ini.ReadFloat(section, key);
            ini.ReadDateTime(section, key, {});
        }
    }
}

QByteArrayList IniSeeds(const TTempDir& dir) {
    QByteArrayList seeds;
    for (const TQivIniFormat format : {sifUnicode, sifANSI, sifXML}) {
        const QString file = dir / QString("Seed%1.ini").arg(format);
        TQivIni ini(file, format);
        ini.WriteString("Fenster\\Größe", "Titel", " 'Grüße' ");
        ini.WriteString("Fenster", "Datum", "24.12.2026 18:30:00");
        ini.WriteFloat("Fenster", "Anteil", -0.25);
        ini.UpdateFile();
        seeds += ReadFileBytes(file);
    }
    return seeds;
}

void ReadTables(const QString& text) {
    TQivTokenizerCSV csv;
    TQivTokenizerTextTable tabbed;
    for (TQivTokenizerTable* table : std::initializer_list<TQivTokenizerTable*>{&csv, &tabbed}) {
        table->HasFieldNames = true;
        table->OnRecordEnd = [table] { table->GetToken("Titel"); };
        table->SplitCRLF(text);
    }
}

void ReadTags(const QString& text) {
    TQivTagger tagger;
    tagger.TagPrefix = "#";
    tagger.TagPostfix = "/";
    tagger.OnTagFound = [&](TFoundTag& tag) { tag.Replacement = tagger.GetSmallTag(tag.Tag); };
    tagger.ReplaceTagsStr(text);
    tagger.ReplaceTagContent(text);
    SplitKeyValueTags(text);
}

void ReadTablesAndTags(const QByteArray& input, const TTempDir&) {
    const QString text = DecodeText(input, input.startsWith('+') ? encUTF7 : DetectEncoding(input));
    ReadTags(text);
    ReadTables(text);
}

QByteArrayList TableAndTagSeeds(const TTempDir&) {
    const QString text = "Ä;Titel\tText\r\n1;\"a \"\"b\"\"\r\nc\"\r\n{#Feld Name=\"x \"\"y\" Leer n=1/}";
    QByteArrayList seeds;
    for (const TEncoding encoding : {encANSI, encUnicode, encUTF8, encUTF7})
        seeds += PreambleOf(encoding) + EncodeText(text, encoding);
    return seeds;
}

void ReadEncryptedString(const QByteArray& input, const TTempDir&) {
    DecryptString(QString::fromUtf8(input), Password, input == input.toUpper() ? cfHex : cfBase64);
}

QByteArrayList EncryptedStringSeeds(const TTempDir&) {
    return {EncryptString("geheim", Password, cfBase64).toUtf8(),
            EncryptString("länger als ein Block", Password, cfHex).toUtf8()};
}

QByteArray SoundIcon(const TTempDir& dir) {
    QImage bitmap(16, 16, QImage::Format_Mono);
    bitmap.fill(0);
    SaveBitmapAsIcon(bitmap, dir / "seed.ico");
    return dir.Read("seed.ico");
}

QByteArrayList IconAndProgramSeeds(const TTempDir& dir) {
    const QByteArray icon = SoundIcon(dir);
    return {icon, ReadFileBytes(LinkWindowsProgram(dir, icon))};
}

/// The input is one of the two files, and a sound one is the other.
void ReadIconOrProgram(const QByteArray& input, const TTempDir& dir) {
    static const QByteArrayList sound = IconAndProgramSeeds(dir);
    const bool isProgram = input.startsWith("MZ");
    const QString program = dir.Write("player.exe", isProgram ? input : sound.last());
    ReplaceExeIcon(program, dir.Write("new.ico", isProgram ? sound.first() : input));
    TPeImage(ReadFileBytes(program)).ReadResources();
    TPicture::FromBytes(input).Image();
}

void ReadVersionFile(const QByteArray& input, const TTempDir&) {
    TVersionFile::Parse(DecodeText(input), "JIX");
}

QByteArrayList VersionFileSeeds(const TTempDir&) {
    return {"JIX=2.2|2.0\r\nMSG\r\n7=2026-05-01|<b>Neu</b>\r\n"};
}

constexpr TReader Readers[] = {
    {"rtf", ReadRtfFile, RtfSeeds},
    {"rich-text", ReadRichText, RichTextSeeds},
    {"ini", ReadIni, IniSeeds},
    {"csv-and-tags", ReadTablesAndTags, TableAndTagSeeds},
    {"encrypted-string", ReadEncryptedString, EncryptedStringSeeds},
    {"icon-and-program", ReadIconOrProgram, IconAndProgramSeeds},
    {"version-file", ReadVersionFile, VersionFileSeeds},
};

} // namespace

std::span<const TReader> FormatReaders() {
    return Readers;
}
