#include "menu/model/RichTextCommands.h"
#include "menu/model/RichTextLinks.h"
#include "menu/model/RichTextLoaders.h"
#include "menu/model/RichTextStyles.h"
#include "menu/model/RvfString.h"

#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/richtext/RichView.h"

#include <QTextList>
#include <QTextTable>

namespace {

QStringList LinksOf(const TRichDocument& document) {
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (const QTextLayout::FormatRange& range : block.textFormats())
            if (!range.format.anchorHref().isEmpty())
                links += block.text().mid(range.start, range.length) + " > " + range.format.anchorHref();
    return links;
}

} // namespace

TEST(RvfString, CarriesColourAndDocument) {
    const QString marker = "VUKRVF¶¹¦";
    EXPECT_EQ(RVFStringHeader(clNone), marker + "_T=");
    EXPECT_EQ(ToRVFString("", clRed), marker + "_CFF0000_T=");
    EXPECT_FALSE(StripRVFStringHeader(marker.toLower() + "_T=x"));
    EXPECT_FALSE(IsRVFString(marker.left(8)));

    const auto stripped = StripRVFStringHeader(ToRVFString("a b\r\nc_T=", RgbColor(1, 2, 3)));
    EXPECT_EQ(stripped->Rvf(), "a b\r\nc_T=");
    EXPECT_EQ(stripped->Color, RgbColor(1, 2, 3));
    EXPECT_FALSE(StripRVFStringHeader(marker + "_T=_CFF0000")->Color);
    EXPECT_FALSE(StripRVFStringHeader(marker + "_CFFXX00_T=")->Color);
}

TEST(RichTextLoaders, GoByExtensionAndEncoding) {
    TRichDocument stored;
    stored.AppendPlainText("Grüße");
    const std::tuple<QString, QByteArray, QString> cases[] = {
        {"a.TXT", "Grüße\n", "Grüße"},
        {"b.txt",
         "Gr\xFC\xDF"
         "e",
         "Grüße"},
        {"c.txt", QByteArray("\xFF\xFE\xA9\x03", 4), "old\r\nΩ"},
        {"d.txt", QByteArray("a\0\xA9\x03", 4), "old\r\naΩ"},
        {"e.RTF", "{\\rtf1 Gr\\'fc\\'dfe}", "old\r\nGrüße"},
        {"f.rvf", stored.ToRvf().toLatin1(), "old\r\nGrüße"},
        {"g.RTF", "Grüße", "old"},
    };
    const TTempDir folder;
    for (const auto& [name, bytes, text] : cases) {
        TRichDocument document;
        document.AppendPlainText("old");
        EXPECT_EQ(LoadRichTextFile(document, folder.Write(name, bytes)), text != "old") << name;
        EXPECT_EQ(document.PlainText(), text) << name;
    }
    EXPECT_FALSE(OpenRichTextFile(stored, folder / "missing.txt"));
    EXPECT_TRUE(OpenRichTextFile(stored, folder / "c.txt"));
    EXPECT_EQ(stored.PlainText(), "Ω");
}

TEST(RichTextStyles, PlainLookKeepsLinksListsAndTables) {
    TRichDocument document;
    ASSERT_TRUE(LoadRichTextFile(document, SourcePath("tests/fixtures/letter.rtf")));
    const QString text = document.toRawText();
    MakeMemoPlain(document, {TFont("Verdana", 9, clBlack, fsItalic), 150, rvaCenter});

    for (const char* word : {"Willkommen", "gestrichen", "Starten", "Preis", "Handbuch"}) {
        SCOPED_TRACE(word);
        const QTextCursor found = document.find(word);
        const QFont font = found.charFormat().font();
        EXPECT_EQ(font.family(), "Verdana");
        EXPECT_EQ(font.pointSizeF(), 9);
        EXPECT_TRUE(font.italic() && !font.bold() && !font.strikeOut());
        EXPECT_EQ(found.blockFormat().alignment(), Qt::AlignHCenter);
        EXPECT_EQ(found.blockFormat().lineHeight(), 150);
    }
    EXPECT_EQ(document.toRawText(), text);
    EXPECT_THAT(LinksOf(document), ElementsAre("Handbuch > https://example.org/hilfe?a=1"));
    EXPECT_EQ(document.find("Handbuch").charFormat().foreground().color(), QColor(Qt::blue));
    EXPECT_TRUE(document.find("Starten").currentList());
    EXPECT_EQ(document.find("Name").currentTable()->cellAt(0, 0).format().toTableCellFormat().bottomBorder(), 1);
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RichTextStyles, OnlyTextInTheBaseStyleFollowsANewOne) {
    TRichDocument document;
    document.AppendPlainText("plain");
    document.AppendRtf("{\\rtf1\\fs40 own}");
    ResetRVStyle(document, {TFont("Verdana", 9)});
    EXPECT_EQ(document.find("plain").charFormat().fontPointSize(), 9);
    EXPECT_EQ(document.find("own").charFormat().fontPointSize(), 20);
}

TEST(RichTextLinks, MarksAddresses) {
    TRichDocument document;
    document.AppendRtf(R"({\rtf1{\field{\*\fldinst HYPERLINK "kept"}{\fldrslt www.a.org}}})");
    document.AppendPlainText("See (https://b.org/x?y=1), WWW.c.org/f(1).\nMail d.e@f.org. Not @x, a@b or awww.c");
    EXPECT_TRUE(MarkURLsInRichView(document, false));
    EXPECT_THAT(LinksOf(document),
                ElementsAre("www.a.org > kept", "https://b.org/x?y=1 > https://b.org/x?y=1",
                            "WWW.c.org/f(1) > http://WWW.c.org/f(1)", "d.e@f.org > mailto:d.e@f.org"));
    EXPECT_FALSE(MarkURLsInRichView(document, false));
    EXPECT_TRUE(MarkURLsInRichView(document, true));
    EXPECT_EQ(LinksOf(document).first(), "www.a.org > http://www.a.org");
}

TEST(RichTextLinks, OnlyBareMailAddressesGetAScheme) {
    EXPECT_EQ(LinkAddressOf("a@b.org"), "mailto:a@b.org");
    for (const char* target : {"MAILTO:a@b.org", "@a", "https://host/@x", "ftp://user@host", "readme.txt"})
        EXPECT_EQ(LinkAddressOf(target), target);
}

TEST(RichTextLinks, WarnsAboutTargetsThatLeadNowhere) {
    TScriptedMessages messages({mrNo});
    TRichView view;
    GoToLink(view, "#nowhere");
    GoToLink(view, "missing.pdf");
    EXPECT_FALSE(CheckThesaurusFile("missing.dat", "https://example.org"));
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("\"#nowhere\""), HasText("\"missing.pdf\""),
                                              HasText("\"missing.dat\" existiert nicht. Möchten Sie")));
}
