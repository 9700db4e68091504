#include "support/Test.h"
#include "toolkit/Exception.h"
#include "toolkit/xml/XmlDocument.h"

TEST(Xml, TextsAndAttributesSurviveSavingExactly) {
    for (const QString text : {"", " ", " \t\r\n", "a\rb\nc\r\nd\te", "<a b=\"&amp;\">']]>", "Größe € 😀", "\x01\x1F"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        TXmlDocument written("Root");
        written.Root().Ensure("A\\B").SetText(text);
        written.Root().Ensure("A").SetAttribute("Value", text);

        TXmlDocument read;
        read.Load(written.Save());
        EXPECT_EQ(read.Root().Find("a\\b").Text(), text);
        EXPECT_EQ(read.Root().Find("A").Attribute("value", "missing"), text);
        EXPECT_EQ(read.Save(), written.Save());
    }
}

TEST(Xml, LargeDocumentSavesInPiecesThatJoinToTheText) {
    TXmlDocument written("Root");
    const QString text(400'000, u'ä');
    for (int i = 0; i < 4; ++i)
        written.Root().Add("Item", i).SetText(text);
    const QByteArrayList pieces = written.SaveInPieces();
    EXPECT_GT(pieces.size(), 1);
    EXPECT_TRUE(pieces.join() == written.Save());

    TXmlDocument read;
    read.Load(written.Save());
    EXPECT_EQ(read.Root().ChildTexts("Item"), QStringList(4, text));
}

TEST(Xml, AnyTextCanNameAnElement) {
    for (const QString name : {"Größe", "1st", "a b<c>", "a_x0020_b", "_x0041 ", "x:y", "😀"}) {
        TXmlDocument xml;
        xml.Root().Ensure(name).SetText(u"found");
        xml.Load(xml.Save());
        EXPECT_EQ(xml.Root().Find(name.toLower()).Text(), "found") << name;
        EXPECT_EQ(xml.Root().Children().at(0).Name(), name);
    }
}

TEST(Xml, PathsSelectByAttributeAndCreateOnlyWhatIsMissing) {
    TXmlDocument xml("ini");
    xml.Root().Ensure("section>name=A\\section>name=B=C\\Key").SetText(u"1");
    xml.Root().Ensure("section>name=Z\\Key").SetText(u"2");
    xml.Root().Ensure("SECTION>name=a\\Other");

    EXPECT_THAT(xml.Root().Children("sec"), SizeIs(2));
    EXPECT_EQ(xml.Root().Find("section\\section").Attribute("name"), "B=C");
    EXPECT_EQ(xml.Root().Find("section>name=Z\\Key").Text(), "2");
    EXPECT_EQ(xml.Root().Find("no\\such").IntAttribute("Count", 7), 7);

    xml.Root().Find("section>name=A").Remove();
    EXPECT_FALSE(xml.Root().Find("section>name=A"));
}

TEST(Xml, ReadsAndReplacesTextInSeveralRuns) {
    TXmlDocument xml;
    xml.Load("<r><a>one<!-- note --> <![CDATA[<two>]]>three</a></r>");
    EXPECT_EQ(xml.Root().Find("a").Text().remove(' '), "one<two>three");
    for (const QString text : {"", "new"}) {
        xml.Root().Find("a").SetText(text);
        EXPECT_EQ(xml.Root().Find("a").Text(), text);
    }
}

TEST(Xml, BadTextThrowsAndLeavesTheDocument) {
    const QByteArray deep = QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000);
    for (const QByteArray& text : QByteArrayList{"<a><b>cut", "<a></b>", "<a b='", deep}) {
        TXmlDocument xml("Kept");
        EXPECT_THROW(xml.Load(text), EReadError);
        EXPECT_EQ(xml.Root().Name(), "Kept");
    }
}

TEST(Xml, TextWithoutElementsGivesTheEmptyDocument) {
    TXmlDocument xml("ini");
    xml.Root().Add("Old");
    xml.Load("<?xml version=\"1.0\"?>");
    EXPECT_EQ(xml.Root().Name(), "ini");
    EXPECT_THAT(xml.Root().Children(), IsEmpty());
}
