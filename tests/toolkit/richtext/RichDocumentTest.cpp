#include "toolkit/richtext/RichDocument.h"

#include "support/Locations.h"
#include "support/Pictures.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"
#include "toolkit/richtext/RichPicture.h"

#include <QPrinter>
#include <QTextList>
#include <QTextTable>

namespace {

QTextCharFormat FormatOf(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text);
    EXPECT_FALSE(found.isNull()) << text;
    return found.charFormat();
}

QTextBlock BlockOf(const QTextDocument& document, const QString& text) {
    return document.find(text).block();
}

QString MarkerOf(const QTextDocument& document, const QString& text) {
    const QTextBlock block = BlockOf(document, text);
    return block.textList() ? block.textList()->itemText(block) : "no list";
}

QTextImageFormat PictureOf(const QTextDocument& document) {
    return FormatOf(document, QChar(QChar::ObjectReplacementCharacter)).toImageFormat();
}

QString Stored(const QByteArray& body) {
    return "JIXDOC1:" + ("<html><body>" + body + "</body></html>").toBase64();
}

void ExpectHolds(const QTextFormat& actual, const QTextFormat& expected) {
    for (const int id : expected.properties().keys())
        EXPECT_TRUE(actual.property(id) == expected.property(id)) << "property 0x" << std::hex << id;
}

/// A document with every format that the text editor offers.
class TEveryFormat : public TRichDocument {
public:
    TEveryFormat() {
        DefineFormats();
        QTextCursor cursor(this);
        cursor.setBlockFormat(Paragraph);
        cursor.insertText("  <styled> & {ä€\\}\t😀\u2028x ", Styled);
        cursor.insertText("link", Link);
        cursor.insertImage(Picture);
        cursor.insertBlock({}, {});
        cursor.insertBlock();
        QTextList* outer = cursor.createList(QTextListFormat::ListUpperRoman);
        cursor.insertText("one");
        cursor.insertList(InnerList);
        cursor.insertText("inner");
        cursor.insertBlock({}, {});
        outer->add(cursor.block());
        cursor.insertText("two");

        QTextTable* table = cursor.insertTable(3, 3, Table);
        table->mergeCells(0, 0, 2, 2);
        table->cellAt(0, 0).firstCursorPosition().insertText("merged");
        table->cellAt(0, 0).setFormat(Cell);
        table->cellAt(1, 2).firstCursorPosition().insertText("beside");
        table->cellAt(2, 2).firstCursorPosition().insertTable(1, 1)->cellAt(0, 0).firstCursorPosition().insertText(
            "in");
    }

    void ExpectIn(const QTextDocument& copy) const {
        ExpectHolds(FormatOf(copy, "styled"), Styled);
        ExpectHolds(FormatOf(copy, "link"), Link);
        EXPECT_FALSE(FormatOf(copy, "link").fontUnderline());
        ExpectHolds(PictureOf(copy), Picture);
        ExpectHolds(copy.firstBlock().blockFormat(), Paragraph);
        EXPECT_EQ(copy.firstBlock().text(), firstBlock().text());
        EXPECT_EQ(copy.firstBlock().next().text(), "");
        EXPECT_EQ(MarkerOf(copy, "two"), "II.");
        ASSERT_TRUE(BlockOf(copy, "inner").textList());
        ExpectHolds(BlockOf(copy, "inner").textList()->format(), InnerList);

        const QTextTable* table = copy.find("merged").currentTable();
        ASSERT_TRUE(table);
        EXPECT_EQ(QSize(table->cellAt(0, 0).columnSpan(), table->cellAt(0, 0).rowSpan()), QSize(2, 2));
        EXPECT_EQ(table->cellAt(1, 2).firstCursorPosition().block().text(), "beside");
        ExpectHolds(table->cellAt(0, 0).format(), Cell);
    }

    QTextCharFormat Styled, Link;
    QTextImageFormat Picture;
    QTextBlockFormat Paragraph;
    QTextListFormat InnerList;
    QTextTableFormat Table;
    QTextTableCellFormat Cell;

private:
    void DefineFormats() {
        Styled.setFontFamilies({"No 'such' Föñt"});
        Styled.setFontPointSize(10.5);
        Styled.setFontWeight(QFont::Bold);
        Styled.setFontItalic(true);
        Styled.setFontUnderline(true);
        Styled.setFontOverline(true);
        Styled.setFontStrikeOut(true);
        Styled.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        Styled.setForeground(QColor(1, 2, 3));
        Styled.setBackground(Qt::yellow);
        Link.setAnchor(true);
        Link.setAnchorHref("Docs\\a b.pdf?x=1&y=ü");
        Link.setAnchorNames({"here"});

        Picture = *PictureFormat(FilledImage({4, 4}, Qt::red));
        Picture.setWidth(30);
        Picture.setHeight(20);

        Paragraph.setAlignment(Qt::AlignJustify);
        Paragraph.setLeftMargin(30);
        Paragraph.setRightMargin(7);
        Paragraph.setTextIndent(-12);
        Paragraph.setTopMargin(3);
        Paragraph.setBottomMargin(4);
        Paragraph.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        Paragraph.setBackground(Qt::cyan);
        InnerList.setStyle(QTextListFormat::ListSquare);
        InnerList.setIndent(2);

        Table.setCellPadding(2);
        Table.setCellSpacing(-1);
        Table.setBorderCollapse(true);
        Table.setWidth(QTextLength(QTextLength::PercentageLength, 80));
        Table.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 50), {}, {}});
        Cell.setBackground(Qt::green);
        Cell.setVerticalAlignment(QTextCharFormat::AlignBottom);
        Cell.setLeftBorder(3);
        Cell.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Dashed);
        Cell.setLeftBorderBrush(Qt::blue);
    }
};

} // namespace

TEST(RichDocument, EveryFormatComesBackFromTheStoredForm) {
    TEveryFormat original;
    const QList<QTextOption::Tab> tabs = {{40, QTextOption::LeftTab}, {90, QTextOption::RightTab}};
    QTextBlockFormat tabbed;
    tabbed.setTabPositions(tabs);
    original.find("two").mergeBlockFormat(tabbed);
    const QString stored = original.ToRvf();
    EXPECT_THAT(stored, MatchesPattern("JIXDOC1:[A-Za-z0-9+/=]+"));

    TRichDocument copy;
    copy.setDefaultFont(QFont("Courier New", 30));
    ASSERT_TRUE(copy.AppendRvf(stored));
    original.ExpectIn(copy);
    ExpectHolds(copy.find("merged").currentTable()->format(), original.Table);
    EXPECT_TRUE(BlockOf(copy, "two").blockFormat().tabPositions() == tabs);
    EXPECT_EQ(FormatOf(copy, "one").fontPointSize(), 10);
    EXPECT_EQ(copy.toRawText(), original.toRawText());
    EXPECT_EQ(copy.ToRvf(), stored);
}

TEST(RichDocument, EveryFormatComesBackFromRtf) {
    const TEveryFormat original;
    TRichDocument copy;
    ASSERT_TRUE(copy.AppendRtf(original.ToRtf()));
    original.ExpectIn(copy);
}

TEST(RichDocument, RtfKeepsARuleAndPaintsNoTransparentColour) {
    TRichDocument original, copy;
    original.setHtml("<p><span style='background-color:transparent'>oben</span></p><hr><p>unten</p>");
    ASSERT_TRUE(copy.AppendRtf(original.ToRtf()));
    EXPECT_EQ(FormatOf(copy, "oben").background().style(), Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const QTextBlockFormat format = copy.findBlockByNumber(i).blockFormat();
        EXPECT_EQ(format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth), i == 1);
    }
}

TEST(RichDocument, EmptyTextIsEmptyAndAppendingStartsAParagraph) {
    TRichDocument document;
    EXPECT_EQ(document.ToRvf(), "");
    EXPECT_TRUE(document.AppendRvf(u""));
    document.AppendPlainText("a\x01\r\n\r\nb");
    EXPECT_TRUE(document.AppendRvf(document.ToRvf()));
    EXPECT_EQ(document.PlainText(), "a\x01\r\n\r\nb\r\na\r\n\r\nb");
}

TEST(RichDocument, LoadsNothingFromOutside) {
    const TTempDir folder;
    const QString file = folder.Write("a.png", ToPngFile(FilledImage({4, 4}, Qt::red)));
    TRichDocument document;
    EXPECT_EQ(document.resource(QTextDocument::ImageResource, QUrl::fromLocalFile(file)).value<QPixmap>().width(), 1);
    ASSERT_TRUE(document.AppendRvf(Stored("<p>a<img src='" + file.toUtf8() + "'/></p>")));
    EXPECT_EQ(document.toRawText(), "a");

    const QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                               "width='4' height='4'><image width='4' height='4' xlink:href='" +
                               file.toUtf8() + "'/></svg>";
    const QUrl disguised("data:image/png;base64," + drawing.toBase64());
    EXPECT_NE(document.resource(QTextDocument::ImageResource, disguised).value<QPixmap>().toImage().pixelColor(0, 0),
              Qt::red);
    EXPECT_FALSE(PictureFormat(drawing));
}

TEST(RichDocument, BadDataLeavesTheTextAsItWas) {
    TRichDocument document;
    document.AppendPlainText("kept");
    for (const QString& rvf :
         {QString("-8 1 3 1\r\nforeign"), QString("JIXDOC1:*"), TEveryFormat().ToRvf().left(408),
          Stored("<p>" + QByteArray("<a>").repeated(9999) + QByteArray("</a>").repeated(9999) + "</p>"),
          Stored(QByteArray("<table><tr><td>").repeated(99) + QByteArray("</td></tr></table>").repeated(99)),
          Stored("<table><tr><td colspan='2000000000'/></tr></table>"),
          Stored("<table><tr><td colspan='200'/></tr>" + QByteArray("<tr/>").repeated(9999) + "</table>")})
        EXPECT_FALSE(document.AppendRvf(rvf)) << rvf.left(60);

    const QByteArray whole = TEveryFormat().ToRtf();
    QByteArrayList bad = {"plain", "{\\rtf1 \\bin2000000000 x}", "{\\rtf1 \\bin-5 x}",
                          "{\\rtf1" + QByteArray(9999, '{') + QByteArray(10000, '}'),
                          "{\\rtf1\\intbl" + QByteArray("\\cell").repeated(9999) + "\\row}"};
    for (qsizetype size = 0; size < whole.size(); size += 97)
        bad += whole.first(size);
    for (const QByteArray& rtf : bad)
        EXPECT_FALSE(document.AppendRtf(rtf)) << rtf.left(60).toStdString();
    EXPECT_EQ(document.PlainText(), "kept");
}

TEST(RichDocument, ReadsTheRtfOfAnotherProgram) {
    TRichDocument document;
    ASSERT_TRUE(document.AppendRtf(ReadFileBytes(SourcePath("tests/fixtures/letter.rtf"))));
    EXPECT_THAT(document.PlainText(), HasText("Grüße für 5 €, Ωμέγα.\r\nErster Punkt\r\nUnterpunkt"));
    EXPECT_THAT(document.PlainText(), HasText("Starten\r\nName\r\nPreis\r\nApfel\r\n3\r\nMehr im Handbuch."));
    EXPECT_EQ(FormatOf(document, "Willkommen").fontPointSize(), 18);
    EXPECT_EQ(FormatOf(document, "fett").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf(document, "kursiv").fontItalic());
    EXPECT_EQ(FormatOf(document, "Handbuch").anchorHref(), "https://example.org/hilfe?a=1");
    EXPECT_EQ(MarkerOf(document, "Starten"), "2.");
    EXPECT_EQ(BlockOf(document, "Unterpunkt").textList()->format().indent(), 2);
    EXPECT_EQ(document.find("Apfel").currentTable()->columns(), 2);
    EXPECT_EQ(BlockOf(document, "Preis").blockFormat().alignment(), Qt::AlignRight);
    EXPECT_EQ(QImage::fromData(PictureBytes(PictureOf(document).name())).size(), QSize(24, 16));
}

TEST(RichDocument, DecodesRtfText) {
    const std::pair<QByteArray, QString> cases[] = {
        {R"(\'e4\'80 \{\\\})", "ä€ {\\}"},
        {R"(\ansicpg1251 \'c4\'e0)", "Да"},
        {R"({\fonttbl{\f1\fcharset128 Gothic;}}\f1\'93\'fa\f0\'e4)", "日ä"},
        {R"(\u937?a{\uc2\u-10179\'3f\'3f\u-8704 ??}\uc0\u228 b)", "Ωa😀äb"},
        {R"(a{\*\unknown{\b x}}{\info{\title y}}{\v z}{\pict\wmetafile8\bin2 }}}b)", "ab"},
        {R"({\listtext 5.\tab}not a start\par)", "5.\tnot a start"},
    };
    for (const auto& [rtf, text] : cases) {
        TRichDocument document;
        EXPECT_TRUE(document.AppendRtf("{\\rtf1 " + rtf + "}"));
        EXPECT_EQ(document.PlainText(), text);
    }
}

TEST(RichDocument, BreaksIntoThePagesOfAPrinter) {
    TRichDocument document;
    document.AppendPlainText(QString("line\n").repeated(100));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    EXPECT_EQ(document.Paginated(printer)->pageCount(), 2);
}
