#include "components/texteditor/EditorFixture.h"
#include "components/texteditor/Formatting.h"
#include "components/texteditor/Ruler.h"
#include "components/texteditor/TableEditing.h"
#include "support/ScriptedFiles.h"
#include "toolkit/Exception.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextList>

TEST_F(TextEditor, TypedAddressBecomesALinkThatTheDelimiterEnds) {
    Type("Siehe www.example.org, oder post@example.org\nweiter");
    EXPECT_EQ(FormatOf("www.example.org").anchorHref(), "http://www.example.org");
    EXPECT_EQ(FormatOf("post@example.org").anchorHref(), "mailto:post@example.org");
    EXPECT_EQ(FormatOf("oder").anchorHref(), "");
    EXPECT_FALSE(FormatOf("weiter").fontUnderline());

    Editor.moveCursor(QTextCursor::PreviousBlock);
    Editor.moveCursor(QTextCursor::EndOfBlock);
    Type(" danach");
    EXPECT_EQ(FormatOf("danach").anchorHref(), "");

    Select(8, 8);
    Run("acHyperlink", [](QDialog& dialog) { dialog.findChild<QLineEdit*>("eTarget")->clear(); });
    EXPECT_EQ(FormatOf("www.example.org").anchorHref(), "");
}

TEST_F(TextEditor, TextAfterALinkAndAFormerLinkLookLikeTheTextAround) {
    ChooseColor("acTextColor", clRed);
    Type("Siehe www.example.org\nwww.example.com\n");
    for (const QString link : {"www.example.org", "www.example.com"}) {
        SCOPED_TRACE(link);
        const int end = Document.find(link).position();
        Select(end, end);
        Type(" nach" + link.right(3));
        EXPECT_EQ(FormatOf("nach" + link.right(3)).foreground().color(), QColor(Qt::red));
        EXPECT_FALSE(FormatOf("nach" + link.right(3)).fontUnderline());

        Select(link);
        Run("acHyperlink", [](QDialog& dialog) { dialog.findChild<QLineEdit*>("eTarget")->clear(); });
        EXPECT_EQ(FormatOf(link).foreground().color(), QColor(Qt::red));
    }
}

TEST_F(TextEditor, PastedTablesThatWouldNotLoadAgainBecomePlainText) {
    const int depth = MaxTableDepth + 1;
    auto* data = new QMimeData;
    data->setHtml(QString("<table><tr><td>a").repeated(depth) + QString("</td></tr></table>").repeated(depth));
    data->setText("nur Text");
    QApplication::clipboard()->setMimeData(data);
    Editor.paste();
    EXPECT_EQ(Document.PlainText(), "nur Text");
}

TEST_F(TextEditor, FontListsFollowTheCaretAndRefuseNonsense) {
    Type("klein ");
    Run("acFontGrow");
    Run("acBold");
    Type("fett");
    auto* sizes = Form.findChild<QComboBox*>("cmbFontSize");
    EXPECT_EQ(sizes->currentText(), "11");
    Select("klein");
    EXPECT_EQ(sizes->currentText(), "10");
    EXPECT_FALSE(Form.Actions()["acBold"]->isChecked());

    const QString before = Document.ToRvf();
    for (QComboBox* list : Form.findChildren<QComboBox*>()) {
        const QString shown = list->currentText();
        QTest::keyClicks(list, "xqz");
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(list->currentText(), shown);
    }
    EXPECT_EQ(Document.ToRvf(), before);
    EXPECT_TRUE(Form.isVisible());
}

TEST_F(TextEditor, ListItemsChangeTheirLevelAndRejoinTheirList) {
    Type("eins\nzwei\ndrei");
    Run("acSelectAll");
    Run("acNumbering");
    const auto markerOf = [&](const QString& text) {
        const QTextCursor found = Document.find(text);
        return found.currentList() ? found.currentList()->itemText(found.block()) : QString();
    };
    Select("zwei");
    Run("acIndentMore");
    EXPECT_EQ(markerOf("drei"), "2.");
    Run("acIndentLess");
    EXPECT_EQ(markerOf("drei"), "3.");
    Run("acIndentLess");
    EXPECT_EQ(markerOf("zwei"), "");
    Run("acUndo");
    EXPECT_EQ(markerOf("zwei"), "2.");
}

TEST_F(TextEditor, TablesGrowShrinkAndShareTheirBorders) {
    EXPECT_FALSE(Form.Actions()["acRowsBelow"]->isEnabled());
    Run("acInsertTable", [](QDialog&) {});
    Type("a\tb\tc\td\te");
    const QTextTable* table = Editor.textCursor().currentTable();
    const auto cell = [&](int row, int column) { return table->cellAt(row, column).format().toTableCellFormat(); };
    Run("acColumnsRight");
    EXPECT_EQ(QSize(table->columns(), table->rows()), QSize(3, 3));
    EXPECT_NEAR(table->format().columnWidthConstraints()[1].rawValue(), 100.0 / 3, 0.01);
    EXPECT_EQ(cell(2, 1).bottomBorder(), 1);

    Select("a");
    Run("acBorderBottom");
    EXPECT_EQ(cell(1, 0).topBorder(), 0);
    EXPECT_FALSE(Form.Actions()["acBorderBottom"]->isChecked());

    Select(Document.find("a").position(), Document.find("d").position());
    ChooseColor("acTextBackColor", clRed);
    EXPECT_EQ(FormatOf("c").background().color(), Qt::red);
    EXPECT_EQ(FormatOf("e").background(), QBrush());
    EXPECT_EQ(cell(1, 1).background(), QBrush());
    Run("acMergeCells");
    EXPECT_EQ(table->cellAt(1, 2).columnSpan(), 3);
    Run("acSplitCells");
    EXPECT_EQ(table->cellAt(1, 2).columnSpan(), 1);
    EXPECT_EQ(cell(1, 2).rightBorder(), 1);

    Select("e");
    Run("acDeleteRows");
    EXPECT_EQ(table->rows(), 2);
    EXPECT_THROW(CheckTableRoom(Document, MaxTableCells, 1), EReadError);
    Select("a");
    Run("acDeleteTable");
    EXPECT_THAT(Document.rootFrame()->childFrames(), IsEmpty());
}

TEST_F(TextEditor, RulerSetsIndentsAndTabStops) {
    Type("Text");
    auto* ruler = Form.findChild<TRuler*>();
    const int origin = ruler->Markers()[TRuler::mkLeft].X;
    const int low = ruler->height() - 6;
    const auto drag = [&](double fromCm, double toCm, int toY) {
        QTest::mousePress(ruler, Qt::LeftButton, {}, {origin + qRound(fromCm * PixelsPerCm), low});
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, {origin + qRound(toCm * PixelsPerCm), toY});
        return Editor.textCursor().blockFormat();
    };
    EXPECT_DOUBLE_EQ(drag(0, 2.05, low).leftMargin(), 2 * PixelsPerCm);
    EXPECT_THAT(drag(5, 5, low).tabPositions(), SizeIs(1));
    EXPECT_DOUBLE_EQ(drag(5, 7, low).tabPositions().value(0).position, 7 * PixelsPerCm);
    EXPECT_THAT(drag(7, 7, 100).tabPositions(), IsEmpty());
}

TEST_F(TextEditor, ReplacesOneByOneAndAllAsOneStep) {
    const TScriptedMessages messages;
    Type("rot Brot Rot rot");
    Run("acReplace");
    Form.findChild<QLineEdit*>("eFind")->setText("rot");
    Form.findChild<QLineEdit*>("eReplace")->setText("rot rot");
    Form.findChild<QCheckBox*>("cbWholeWords")->setChecked(true);
    Form.findChild<QPushButton*>("btnReplace")->click();
    EXPECT_EQ(Editor.textCursor().selectionStart(), 0);
    Form.findChild<QPushButton*>("btnReplace")->click();
    EXPECT_EQ(Editor.toPlainText(), "rot rot Brot Rot rot");

    Form.findChild<QLineEdit*>("eReplace")->clear();
    Form.findChild<QPushButton*>("btnReplaceAll")->click();
    EXPECT_EQ(Editor.toPlainText().trimmed(), "Brot");
    EXPECT_THAT(messages.Texts(), ElementsAre("Ersetzte Stellen: 4"));
    Run("acUndo");
    EXPECT_EQ(Editor.toPlainText(), "rot rot Brot Rot rot");
}

TEST_F(TextEditor, SpellingDialogLeadsThroughTheMistakes) {
    const TScriptedMessages messages;
    Type("Ein Fehlar, Xqzt und Qqzt.\nNoch ein Fehlar mit Xqzt");
    OnNextDialog([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("eReplacement")->setText("Fehler");
        for (const char* button : {"btnChangeAll", "btnAdd", "btnIgnore"})
            dialog.findChild<QPushButton*>(button)->click();
        dialog.close();
    });
    Run("acSpellCheck");
    EXPECT_EQ(Editor.toPlainText(), "Ein Fehler, Xqzt und Qqzt.\nNoch ein Fehler mit Xqzt");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("abgeschlossen")));
}

TEST_F(TextEditor, ThesaurusReplacesTheWordAtTheCaret) {
    Type("die Autos");
    QString synonym;
    Run("acThesaurus", [&](QDialog& dialog) { synonym = dialog.findChild<QLineEdit*>("eReplacement")->text(); });
    EXPECT_NE(synonym, "");
    EXPECT_EQ(Editor.toPlainText(), "die " + synonym);
}

TEST_F(TextEditor, TitleNamesTheFileAndAFailedOpenKeepsTheText) {
    const TTempDir dir;
    const TScriptedFiles files({dir / "a.rvf", dir.Write("bad.rvf", "no document")});
    const TScriptedMessages messages({mrNo});
    Type("Text");
    Run("acSave");
    EXPECT_THAT(files.Offered, ElementsAre("unbenannt.rvf"));
    EXPECT_EQ(Form.windowTitle(), "a.rvf - Vantrelo Texteditor");
    Type("!");
    Run("acOpen");
    EXPECT_EQ(Form.windowTitle(), "a.rvf (*) - Vantrelo Texteditor");
    EXPECT_EQ(Editor.toPlainText(), "Text!");
    EXPECT_THAT(messages.Texts(), ElementsAre(HasText("speichern?"), HasText("bad.rvf")));
}

TEST_F(TextEditor, EnterKeepsTheFormatAcrossEmptyLinesAndEndsAList) {
    Run("acAlignCenter");
    ChooseColor("acTextColor", clRed);
    Type("eins");
    Editor.SetRvf(Document.ToRvf());
    Editor.moveCursor(QTextCursor::End);
    Type("\nzwei\n\ndrei");
    EXPECT_EQ(Editor.toPlainText(), "eins\nzwei\n\ndrei");

    Run("acBullets");
    Type("\n\nvier");
    EXPECT_THAT(Editor.toPlainText().toStdString(), testing::EndsWith("drei\nvier"));
    EXPECT_FALSE(Editor.textCursor().currentList());
    for (const char* word : {"zwei", "drei", "vier"}) {
        EXPECT_EQ(FormatOf(word).foreground().color(), Qt::red) << word;
        EXPECT_EQ(Document.find(word).blockFormat().alignment(), Qt::AlignHCenter) << word;
    }
}
