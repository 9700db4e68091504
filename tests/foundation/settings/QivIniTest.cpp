#include "foundation/settings/QivIni.h"

#include "foundation/settings/QivMemIniFile.h"
#include "platform/Paths.h"
#include "support/Test.h"
#include "toolkit/Exception.h"
#include "toolkit/io/Files.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>

namespace {

QByteArray FileOf(const QString& text, TEncoding encoding) {
    return PreambleOf(encoding) + EncodeText(text, encoding);
}

} // namespace

TEST(MemIniFile, KeepsOrderCaseAndDuplicatesButNoComments) {
    TQivMemIniFile ini({});
    ini.SetStrings(
        {"lost=1", "[ Main ]", " Key = a=b ", "; note", "[Main", "key=second", "[MAIN]", "Other=1", "[]", "Bare=1"});
    EXPECT_EQ(ini.ReadString("main", "KEY"), "a=b");
    EXPECT_EQ(ini.ReadString("Main", "Other", "unseen"), "unseen");
    EXPECT_EQ(ini.ReadString("", "Bare"), "1");

    ini.WriteString("MAIN", "KEY", "one\r\n[two]\rthree\n");
    ini.WriteString("New", "x", "");
    EXPECT_THAT(ini.GetStrings(), ElementsAre("[Main]", "Key=one [two] three ", "[Main", "key=second", "", "[MAIN]",
                                              "Other=1", "", "[]", "Bare=1", "", "[New]", "x=", ""));
    EXPECT_THAT(ini.ReadSection("main"), ElementsAre("Key"));

    ini.DeleteKey("Main", "key");
    EXPECT_EQ(ini.ReadString("Main", "Key"), "second");
    ini.EraseSection("Main");
    EXPECT_THAT(ini.ReadSection("Main"), ElementsAre("Other"));
}

TEST(MemIniFile, ReadsByTheMarkAndSavesInTheEncodingAskedFor) {
    const QString text = "[Ä]\r\nPreis=5 €\r\n\r\n";
    const std::optional<TEncoding> requests[] = {encUnicode, encANSI, std::nullopt};
    for (const TEncoding found : {encANSI, encUnicode, encUnicodeBigEndian, encUTF8}) {
        for (const auto asked : requests) {
            const TTempDir dir;
            TQivMemIniFile(dir.Write("a.ini", FileOf(text, found)), asked).UpdateFile();
            EXPECT_EQ(dir.Read("a.ini"), FileOf(text, asked.value_or(found)));
        }
    }
}

TEST(QivIni, EveryFormatKeepsWhatWasWritten) {
    for (const TQivIniFormat format : {sifUnicode, sifXML, sifANSI, sifRegistry}) {
        SCOPED_TRACE(format);
        const TTempDir dir;
        const QString name = format == sifRegistry ? "Software\\Test" : dir / "settings";
        {
            TQivIni ini(name, format);
            for (const char* section : {"MRU\\Files", "Gone", ""}) {
                ini.WriteString(section, "Größe", "<ß>");
                ini.WriteInteger(section, "0", -5);
            }
            ini.DeleteKey("mru\\files", "GRÖßE");
            ini.EraseSection("gone");
        }
        TQivIni ini(name, format);
        EXPECT_EQ(ini.ReadString("", "größe"), "<ß>");
        EXPECT_FALSE(ini.ValueExists("MRU\\Files", "Größe"));
        EXPECT_FALSE(ini.SectionExists("Gone"));

        ini.EraseSection("");
        EXPECT_EQ(ini.ReadInteger("", "0", 9), 9);
        EXPECT_EQ(ini.ReadInteger("MRU\\Files", "0"), -5);
    }
}

TEST(QivIni, StoresTypedValuesInFixedForms) {
    const QDateTime moment(QDate(2024, 3, 7), QTime(13, 5, 9));
    TQivIni ini({});
    ini.WriteBool("s", "b", true);
    ini.WriteFloat("s", "f", 1234.5);
    ini.WriteDate("s", "d", moment.date());
    ini.WriteTime("s", "t", moment.time());
    ini.WriteDateTime("s", "dt", moment);
    EXPECT_THAT(ini.ReadSectionValues("s"),
                ElementsAre("b=1", "f=1234,50", "d=2024-03-07", "t=13:05:09", "dt=2024-03-07 13:05:09"));
    EXPECT_EQ(ini.ReadFloat("s", "f"), 1234.5);
    EXPECT_EQ(ini.ReadTime("s", "t", {}), moment.time());
    EXPECT_EQ(ini.ReadDateTime("s", "dt", {}), moment);

    ini.SetStrings(QString("[s]\nb=true\nf=3.14\nd=07.03.2024\nshort=7.3.2024\nempty=\n[bare]"));
    EXPECT_FALSE(ini.ReadBool("s", "b", true));
    EXPECT_EQ(ini.ReadFloat("s", "f"), 314);
    EXPECT_EQ(ini.ReadDate("s", "d", {}), moment.date());
    EXPECT_EQ(ini.ReadDateTime("s", "d", {}), moment.date().startOfDay());
    EXPECT_EQ(ini.ReadDate("s", "missing", moment.date()), moment.date());
    EXPECT_THROW(ini.ReadDate("s", "short", {}), EConvertError);
    EXPECT_THROW(ini.ReadDate("s", "empty", {}), EConvertError);

    ini.EraseSection("s");
    ini.EraseSection("bare");
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    ini.SaveToStream(text);
    EXPECT_EQ(text.data(), "[bare]\r\n\r\n");
}

TEST(QivIni, NestsSectionsInXmlAndNamesNumberedKeys) {
    const TTempDir dir;
    TQivIni ini(dir / "a.xml", sifXML);
    ini.WriteString("A\\B", "5", "x");
    ini.UpdateFile();
    EXPECT_THAT(QString(dir.Read("a.xml")).remove(QRegularExpression(R"((?<=>)\s+)")),
                HasText(R"(<ini><section name="A"><section name="B"><N5>x</N5></section></section></ini>)"));
    EXPECT_THAT(ini.ReadSections(), ElementsAre("A\\B"));
    EXPECT_THAT(ini.ReadSectionValues("A"), ElementsAre("B="));
    EXPECT_THAT(ini.ReadSection("A\\B"), ElementsAre("N5"));
    EXPECT_EQ(ini.ReadString("A\\B\\", "N5"), "x");
}

TEST(QivIni, ListsEachKeyOnceAndNoOtherLines) {
    const TTempDir dir;
    const QString ini = dir.Write("a.ini", "[s]\nmenCopy\nmenCopy=1\nMENCOPY=2\nother=3\n");
    const QString xml = dir.Write(
        "a.xml",
        R"(<ini><section name="s"><menCopy>1</menCopy><MENCOPY>2</MENCOPY><section name="below"><x>4</x></section><other>3</other></section></ini>)");
    for (const auto& [file, format] : {std::pair{ini, sifUnicode}, {ini, sifANSI}, {xml, sifXML}}) {
        SCOPED_TRACE(format);
        const TQivIni settings(file, format);
        EXPECT_THAT(settings.ReadSection("s"), ElementsAre("menCopy", "other"));
        EXPECT_EQ(settings.ReadString("s", "MenCopy"), "1");
    }
}

TEST(QivIni, SavesAtItsEndOnlyWhatHasChanged) {
    const TTempDir dir;
    const QString file = dir.Write("a.ini", "[s]\na=1");
    TQivIni(file).ReadString("s", "a");
    {
        TQivIni ini(file);
        ini.SaveAtFree = false;
        ini.WriteString("s", "a", "2");
    }
    EXPECT_EQ(dir.Read("a.ini"), "[s]\na=1");

    TQivIni(file).DeleteKey("s", "missing");
    EXPECT_EQ(dir.Read("a.ini"), FileOf("[s]\r\na=1\r\n\r\n", encUnicode));
}

TEST(QivIni, ReportsAFailedWriteByBoxOrByResult) {
    const TTempDir dir;
    dir.Write("folder.ini/file");
    TScriptedMessages messages;
    for (const QString& name : {dir / "missing/a.ini", dir / "folder.ini"}) {
        TQivIni ini(name);
        ini.WriteString("s", "a", "1");
        EXPECT_THAT(ini.TryUpdateFile().value_or(""), HasText(ToNativePath(name)));
        EXPECT_THAT(messages.Shown, IsEmpty());
    }
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("Fehler beim Speichern der Konfigurationdatei:\r\n")));
}
