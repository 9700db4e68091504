#include "components/texteditor/EditorFixture.h"
#include "support/Pictures.h"
#include "support/ScriptedFiles.h"
#include "toolkit/richtext/RichPicture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTextList>
#include <QTextTable>

namespace {

QByteArray JpegFile(const QImage& image) {
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    image.save(&file, "JPG");
    return bytes;
}

/// A text with every format that the editor offers, each made by its command.
class EveryFormat : public TextEditor {
protected:
    EveryFormat() {
        WriteCharacterFormats();
        WriteParagraphFormats();
        WriteInsertions();
        WriteTable();
    }

    /// Types a paragraph that bears the command's name, and selects it.
    void Paragraph(const QString& text) {
        QTextCursor end(&Document);
        end.movePosition(QTextCursor::End);
        end.insertBlock({}, {});
        end.insertText(text, {});
        Select(end.block().position(), end.position());
    }

    void Choose(const char* list, const QString& text) {
        auto* combo = Form.findChild<QComboBox*>(list);
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo, text);
        QTest::keyClick(combo, Qt::Key_Return);
    }

    void WriteCharacterFormats() {
        for (const char* action : {"acBold", "acItalic", "acUnderline", "acStrikeOut", "acOverline", "acSubscript",
                                   "acSuperscript", "acAllCaps", "acFontGrow", "acFontShrink"}) {
            Paragraph(action);
            Run(action);
        }
        for (const char* action : {"acTextColor", "acTextBackColor", "acParagraphColor"}) {
            Paragraph(action);
            ChooseColor(action, clTeal);
        }
        Paragraph("Größe <&> {\\} Ω\tTab");
        Choose("cmbFont", "dejavu serif");
        Choose("cmbFontSize", "17");
    }

    void WriteParagraphFormats() {
        for (const char* action : {"acAlignCenter", "acAlignRight", "acAlignJustify", "acSpacing150", "acSpacing200",
                                   "acIndentMore", "acBullets", "acListCircle", "acListSquare", "acListLowerAlpha",
                                   "acListUpperAlpha", "acListLowerRoman", "acListUpperRoman", "acNumbering"}) {
            Paragraph(action);
            Run(action);
        }
        Paragraph("Unterpunkt");
        Run("acNumbering");
        Run("acIndentMore");
        Paragraph("acParagraph");
        Run("acParagraph", [](QDialog& dialog) {
            for (double value = 3; auto* distance : dialog.findChildren<QDoubleSpinBox*>())
                distance->setValue(value -= 0.5);
            dialog.findChild<QComboBox*>("cbAlignment")->setCurrentIndex(2);
            dialog.findChild<QSpinBox*>("seSpacing")->setValue(120);
            dialog.findChild<QCheckBox*>("cbPageBreak")->setChecked(true);
        });
    }

    void WriteInsertions() {
        Paragraph("acHyperlink");
        Run("acHyperlink",
            [](QDialog& dialog) { dialog.findChild<QLineEdit*>("eTarget")->setText("www.example.org"); });
        Paragraph({});
        Run("acSymbol", [](QDialog&) {});
        const TTempDir dir;
        const TScriptedFiles files({dir.Write("a.png", ToPngFile(FilledImage({20, 10}, Qt::red)))});
        Run("acInsertPicture");
        Run("acPictureSize", [](QDialog& dialog) { dialog.findChild<QSpinBox*>("seWidth")->setValue(60); });
        const TScriptedFiles photo({dir.Write("b.jpg", JpegFile(FilledImage({16, 16}, Qt::blue)))});
        Run("acInsertPicture");
        Paragraph({});
    }

    void WriteTable() {
        Run("acInsertTable", [](QDialog& dialog) { dialog.findChild<QSpinBox*>("seColumns")->setValue(3); });
        ChooseColor("acCellColor", clYellow);
        Run("acTableProperties", [](QDialog& dialog) {
            dialog.findChild<QSpinBox*>("seColumnWidth")->setValue(50);
            dialog.findChild<QComboBox*>("cbVertical")->setCurrentText("Unten");
            dialog.findChild<QSpinBox*>("seWidth")->setValue(80);
            dialog.findChild<QComboBox*>("cbAlignment")->setCurrentText("Zentriert");
            dialog.findChild<QSpinBox*>("sePadding")->setValue(4);
        });
        Type("A1\tB1\tC1\tA2\tB2");
        Run("acBorderBottom");
        Select("A2");
        Run("acBorderLeft");
        Run("acBorderTop");
        Select("C1");
        Run("acBorderRight");
        Select(Document.find("B1").position(), Document.find("C1").position());
        Run("acMergeCells");
    }
};

/// A size that is not given follows the picture's own.
QSize ShownSize(const QTextDocument& document, const QTextImageFormat& picture) {
    if (!picture.isValid())
        return {};
    const QSizeF own = document.resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QPixmap>().size();
    const double width = picture.width(), height = picture.height();
    if (width > 0 && height > 0)
        return QSizeF(width, height).toSize();
    if (width > 0)
        return QSizeF(width, own.height() * width / own.width()).toSize();
    if (height > 0)
        return QSizeF(own.width() * height / own.height(), height).toSize();
    return own.toSize();
}

/// What a reader would see of each paragraph, in one line per property.
QStringList Describe(const QTextDocument& document) {
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const auto note = [&](const auto&... values) {
            ((QDebug(&lines.emplaceBack()) << block.text()) << ... << values);
        };
        const auto colorOf = [](const QBrush& brush) { return brush == Qt::NoBrush ? "" : brush.color().name(); };
        const QTextBlockFormat format = block.blockFormat();
        note(format.alignment(), qRound(format.leftMargin()), qRound(format.rightMargin()), qRound(format.textIndent()),
             qRound(format.topMargin()), qRound(format.bottomMargin()), format.lineHeight(),
             colorOf(format.background()), format.pageBreakPolicy());
        if (const QTextList* list = block.textList())
            note(list->format().style(), list->format().indent(), list->itemNumber(block));
        for (const QTextLayout::FormatRange& run : block.textFormats()) {
            const QTextCharFormat& text = run.format;
            const QFont font = text.font().resolve(document.defaultFont());
            note(font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline(), font.strikeOut(),
                 font.overline(), font.capitalization(), text.verticalAlignment(), colorOf(text.foreground()),
                 colorOf(text.background()), text.anchorHref(), text.toImageFormat().name(),
                 ShownSize(document, text.toImageFormat()));
        }
        if (const QTextTable* table = QTextCursor(block).currentTable()) {
            const QTextTableCell cell = table->cellAt(block.position());
            const QTextTableCellFormat look = cell.format().toTableCellFormat();
            note(cell.row(), cell.column(), cell.columnSpan(), colorOf(look.background()), look.verticalAlignment(),
                 look.topBorder(), look.bottomBorder(), look.leftBorder(), look.rightBorder());
            const QTextTableFormat frame = table->format();
            note(frame.width().type(), frame.width().rawValue(), frame.alignment(), frame.cellPadding(),
                 frame.border());
            for (const QTextLength& column : frame.columnWidthConstraints())
                note(column.type(), qRound(column.rawValue()));
        }
    }
    return lines;
}

QImage Render(QTextDocument& document) {
    document.setTextWidth(600);
    QImage image = FilledImage(document.size().toSize(), Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter);
    return image;
}

} // namespace

TEST_F(EveryFormat, CommandsDoWhatTheySay) {
    EXPECT_EQ(FormatOf("acBold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatOf("acUnderline").fontUnderline());
    EXPECT_EQ(FormatOf("acFontShrink").fontPointSize(), 9);
    EXPECT_EQ(FormatOf("acTextBackColor").background().color(), ToQColor(clTeal));
    EXPECT_EQ(FormatOf("Größe").font().family(), "DejaVu Serif");
    EXPECT_EQ(FormatOf("Größe").fontPointSize(), 17);
    EXPECT_EQ(FormatOf("acHyperlink").anchorHref(), "http://www.example.org");
    EXPECT_EQ(FormatOf("\uFFFC").toImageFormat().height(), 30);
    EXPECT_EQ(FormatOf("A1").background(), QBrush()) << "the cell's colour is not the text's";
    EXPECT_EQ(Document.find("Unterpunkt").currentList()->format().indent(), 2);
    EXPECT_NEAR(Document.find("acParagraph", Document.find("Unterpunkt")).blockFormat().leftMargin(), 94.5, 0.1);
}

TEST_F(EveryFormat, ComesBackUnchangedFromTheStoredForm) {
    Editor.moveCursor(QTextCursor::End);
    Run("acRule");
    TRichDocument loaded;
    ASSERT_TRUE(loaded.AppendRvf(Document.ToRvf()));
    EXPECT_THAT(Describe(loaded), testing::ContainerEq(Describe(Document)));
    EXPECT_EQ(loaded.ToRvf(), Document.ToRvf());
    EXPECT_TRUE(Render(loaded) == Render(Document));
}

TEST_F(EveryFormat, SurvivesSavingAndOpeningAsRtf) {
    const QStringList before = Describe(Document);
    const TTempDir dir;
    const TScriptedFiles files({dir / "a.rtf", dir / "a.rtf"});
    Run("acSaveAs");
    Run("acNew");
    ASSERT_TRUE(Document.isEmpty());
    Run("acOpen");
    EXPECT_THAT(Describe(Document), testing::ContainerEq(before));
}

TEST_F(EveryFormat, SurvivesTheClipboard) {
    const QStringList before = Describe(Document);
    Run("acSelectAll");
    Run("acCopy");
    Editor.SetContent({});
    Run("acPaste");
    EXPECT_THAT(Describe(Document), testing::ContainerEq(before));
}
