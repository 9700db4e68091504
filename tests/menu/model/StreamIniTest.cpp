#include "menu/model/StreamIni.h"
#include "OlderStreamBytes.h"
#include "support/Test.h"
#include "toolkit/Exception.h"
#include "toolkit/xml/XmlDocument.h"

#include <QSignalSpy>

TEST(StreamIni, KeysKeepTheirPlaceAndSpelling) {
    TStreamIni ini;
    ini.WriteInteger("Zeta", 1);
    ini.WriteBool("Gone", true);
    ini.WriteColor("Alpha", RgbColor(0x12, 0x34, 0xAB));
    ini.WriteString("ZETA", "new");
    ini.DeleteKey("gone");
    EXPECT_THAT(ini.ReadKeys(), ElementsAre("Zeta", "Alpha"));
    EXPECT_THAT(ini.ReadValues(), ElementsAre("new", "AB3412"));
}

TEST(StreamIni, EachTypeHasItsOwnRuleForOddTexts) {
    TStreamIni ini;
    ini.WriteString("Empty", "");
    ini.WriteString("Word", "false");
    EXPECT_EQ(ini.ReadString("Empty", "fallback"), "");
    EXPECT_FALSE(ini.ReadBool("Empty", false));
    EXPECT_TRUE(ini.ReadBool("Word", false));
    EXPECT_EQ(ini.ReadInteger("Word", 7), 7);
    EXPECT_EQ(ini.ReadColor("Word", clRed), clNone);
    EXPECT_EQ(ini.ReadColor("Missing", clBtnFace), 0xF0F0F0);
    EXPECT_EQ(ini.ReadStringCrypted("Empty", "fallback", "key"), "fallback");
    EXPECT_THROW(ini.ReadStringCrypted("Word", "", "key"), EReadError);
}

TEST(StreamIni, SavingAsksForLateValuesAndEndsMultiLineValuesWithABreak) {
    TStreamIni written;
    written.WriteString("Text", "one\r\n\r\n three");
    written.WriteString("Bare", "one\ntwo");
    QObject::connect(&written, &TStreamIni::BeforeSaveToStream,
                     [&] { written.WriteStringCrypted("Pass", "x", "key"); });
    const TXmlDocument xml;
    written.SaveToXML(xml.Root());
    EXPECT_THAT(xml.Root().Find("Text").ChildTexts("Line"), ElementsAre("one", "", " three"));

    TStreamIni read;
    read.WriteBool("Old", true);
    read.LoadFromXML(xml.Root());
    EXPECT_THAT(read.ReadKeys(), ElementsAre("Text", "Bare", "Pass"));
    EXPECT_EQ(read.ReadString("Text"), "one\r\n\r\n three\r\n");
    EXPECT_EQ(read.ReadString("Bare"), "one\ntwo");
    EXPECT_EQ(read.ReadStringCrypted("Pass", "", "key"), "x");
}

TEST(StreamIni, OlderProjectsMarkTheirTexts) {
    TStreamIni ini;
    ini.SupportStream = true;
    TByteReader stream(Signature(u"⁅VUK_SINI⁆") + Sized("One\r\nMany\r\nNumber\r\nShort\r\n") +
                       Sized("0\x80 5\r\n1a,\"b c\"\r\n123\r\n"));
    ini.LoadFromStream(stream);
    EXPECT_EQ(ini.ReadString("One"), "€ 5");
    EXPECT_EQ(ini.ReadString("Many"), "a\r\nb c");
    EXPECT_EQ(ini.ReadInteger("Number", 0), 123);
    EXPECT_EQ(ini.ReadString("Number"), "23");
    EXPECT_EQ(ini.ReadString("Short", "fallback"), "fallback");

    ini.WriteString("One", "x");
    ini.WriteString("Many", "x\ny z");
    EXPECT_THAT(ini.ReadValues(), ElementsAre("0x", "1x,\"y z\"", "123", ""));
}

TEST(StreamIni, ADamagedStreamLeavesNoKeysAndStillAnnouncesTheLoad) {
    const QByteArray start = Signature(u"⁅VUK_SINI⁆") + Sized("Key");
    for (const QByteArray& bytes : QByteArrayList{"short", start + Int32(-1), start + Int32(1 << 30)}) {
        TStreamIni ini;
        ini.WriteBool("Old", true);
        const QSignalSpy loads(&ini, &TStreamIni::AfterLoadFromStream);
        TByteReader stream(bytes);
        EXPECT_THROW(ini.LoadFromStream(stream), EReadError);
        EXPECT_THAT(ini.ReadKeys(), IsEmpty());
        EXPECT_EQ(loads.count(), 1);
    }
}
