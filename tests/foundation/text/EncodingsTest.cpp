#include "foundation/text/Encodings.h"
#include "foundation/text/LineReader.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QComboBox>

TEST(Encodings, AreDetected) {
    const std::pair<QByteArray, TEncoding> cases[] = {
        {"", encANSI},
        {"plain", encANSI},
        {"Gr\xF6\xDF"
         "e 5 \x80",
         encANSI},
        {"Größe", encUTF8},
        {QByteArray(127, 'a') + "ä", encUTF8},
        {"\xFF\xFE", encUnicode},
        {"\xFE\xFF", encUnicodeBigEndian},
        {"\xEF\xBB\xBF", encUTF8},
        {"+/v8-a", encUTF7},
    };
    const TTempDir dir;
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(DetectFileEncoding(dir.Write("text", bytes)), expected) << bytes.toHex().toStdString();
    EXPECT_THROW(DetectFileEncoding(dir / "missing"), EInOutError);
}

TEST(Encodings, RoundTripAndAMarkWins) {
    const QString text = "1 + 1 = Größe€-😀\r\n";
    for (const TEncoding encoding : {encUnicode, encUnicodeBigEndian, encUTF8, encUTF7})
        EXPECT_EQ(DecodeText(EncodeText(text, encoding), encoding), text) << encoding;
    for (const TEncoding encoding : {encUnicode, encUnicodeBigEndian, encUTF8})
        EXPECT_EQ(DecodeText(PreambleOf(encoding) + EncodeText(text, encoding), encANSI), text) << encoding;
    EXPECT_EQ(EncodeText(u"aä", encASCII), "a?");
    EXPECT_EQ(DecodeText("+/v8-A+ImIDkQ. 1 +- +Jjo--"), "A≢Α. 1 + ☺-");
}

TEST(Encodings, HaveDisplayAndStorageNames) {
    QComboBox combo;
    FillEncodingList(combo, true);
    SelectComboEncoding(combo, NameToEncoding("unicodebigendian"));
    EXPECT_EQ(combo.currentText(), "Big Endian Unicode");
    EXPECT_EQ(EncodingToName(GetComboEncoding(combo)), "UnicodeBigEndian");
    SelectComboEncoding(combo, NameToEncoding("UTF-8"));
    EXPECT_EQ(combo.currentText(), "Automatisch");
    EXPECT_EQ(EncodingToName(GetComboEncoding(combo)), "Auto");

    FillEncodingList(combo, false);
    SelectComboEncoding(combo, std::nullopt);
    EXPECT_EQ(GetComboEncoding(combo), encANSI);
}

TEST(LineReader, TakesEveryKindOfBreak) {
    TLineReader reader("a\r\nb\rc\n\nd\r\n");
    QStringList lines;
    while (!reader.AtEnd())
        lines += reader.ReadLine();
    EXPECT_THAT(lines, ElementsAre("a", "b", "c", "", "d"));
}
