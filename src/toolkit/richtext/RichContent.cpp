#include "toolkit/richtext/RichContent.h"

#include "toolkit/Exception.h"
#include "toolkit/richtext/RichDocument.h"
#include "toolkit/richtext/RichPicture.h"
#include "toolkit/text/Text.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <array>

namespace {

/// Pasted headings carry no size but a step on Qt's scale, on which the third is the document's own size.
double HeadingScale(const QTextCharFormat& format) {
    static constexpr std::array Scales{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
    return Scales[std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, int(Scales.size()) - 1)];
}

void CopyProperties(const QTextFormat& from, QTextFormat& to, std::initializer_list<int> properties) {
    for (const int property : properties)
        to.setProperty(property, from.property(property));
}

/// Turns a document into values.
class TContentCollector {
public:
    explicit TContentCollector(const QTextDocument& document) : FDefaultFont(document.defaultFont()) {
        FContent.Background = document.rootFrame()->frameFormat().background();
        Collect(document.rootFrame()->begin(), FContent.Blocks);
    }

    TRichContent Take() { return std::move(FContent); }

private:
    void Collect(QTextFrame::iterator it, TRichBlocks& blocks) {
        for (; !it.atEnd(); ++it) {
            if (const auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
                blocks.emplace_back(TableOf(*table));
            else if (it.currentFrame())
                Collect(it.currentFrame()->begin(), blocks);
            else
                blocks.emplace_back(ParagraphOf(it.currentBlock()));
        }
    }

    TRichTable TableOf(const QTextTable& source) {
        TRichTable table{source.format(), source.rows(), source.columns()};
        table.Format.setObjectIndex(-1);
        for (int row = 0; row < table.Rows; ++row) {
            for (int column = 0; column < table.Columns; ++column) {
                const QTextTableCell cell = source.cellAt(row, column);
                if (cell.row() != row || cell.column() != column)
                    continue;
                table.Cells.push_back(
                    {row, column, cell.rowSpan(), cell.columnSpan(), cell.format().toTableCellFormat()});
                Collect(cell.begin(), table.Cells.back().Blocks);
            }
        }
        return table;
    }

    TRichParagraph ParagraphOf(const QTextBlock& block) {
        TRichParagraph paragraph{block.blockFormat(), FontOf(block.charFormat()), IndexOf(block.textList())};
        paragraph.Format.setObjectIndex(-1);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat())
                paragraph.Runs.push_back({fragment.text(), RunFormatOf(format)});
            else if (IsPictureAddress(format.toImageFormat().name()))
                paragraph.Runs.insert(paragraph.Runs.end(), fragment.length(),
                                      {QChar(QChar::ObjectReplacementCharacter), RunFormatOf(format)});
        }
        return paragraph;
    }

    int IndexOf(const QTextList* list) {
        if (!list)
            return -1;
        if (!FListIndexes.contains(list)) {
            FListIndexes.insert(list, int(FContent.Lists.size()));
            FContent.Lists.push_back(list->format());
        }
        return FListIndexes.value(list);
    }

    QTextCharFormat FontOf(const QTextCharFormat& format) const {
        const QFont font = format.font().resolve(FDefaultFont);
        QTextCharFormat result;
        result.setFontFamilies({font.family()});
        result.setFontPointSize(format.hasProperty(QTextFormat::FontSizeAdjustment)
                                    ? PointSizeOf(FDefaultFont) * HeadingScale(format)
                                    : PointSizeOf(font));
        if (font.weight() != QFont::Normal)
            result.setFontWeight(font.weight());
        if (font.italic())
            result.setFontItalic(true);
        if (font.underline())
            result.setFontUnderline(true);
        if (font.overline())
            result.setFontOverline(true);
        if (font.strikeOut())
            result.setFontStrikeOut(true);
        CopyProperties(format, result, {QTextFormat::ForegroundBrush, QTextFormat::FontCapitalization});
        return result;
    }

    QTextCharFormat RunFormatOf(const QTextCharFormat& format) const {
        QTextCharFormat result = FontOf(format);
        CopyProperties(format, result,
                       {QTextFormat::BackgroundBrush, QTextFormat::TextVerticalAlignment, QTextFormat::IsAnchor,
                        QTextFormat::AnchorHref, QTextFormat::AnchorName});
        if (format.isImageFormat())
            CopyProperties(
                format, result,
                {QTextFormat::ObjectType, QTextFormat::ImageName, QTextFormat::ImageWidth, QTextFormat::ImageHeight});
        return result;
    }

    QFont FDefaultFont;
    QHash<const QTextList*, int> FListIndexes;
    TRichContent FContent;
};

/// Puts values into a document.
class TContentInserter {
public:
    explicit TContentInserter(const TRichContent& content) : FContent(content), FLists(content.Lists.size()) {}

    void Insert(QTextCursor& cursor, const TRichBlocks& blocks) {
        // A document has a paragraph at its start, in every cell and after every table before anything is put there.
        bool paragraphExists = true;
        for (const TRichBlock& block : blocks) {
            if (const auto* paragraph = std::get_if<TRichParagraph>(&block)) {
                if (!paragraphExists)
                    cursor.insertBlock({}, {});
                Fill(cursor, *paragraph);
                paragraphExists = false;
            } else {
                InsertTable(cursor, std::get<TRichTable>(block));
                paragraphExists = true;
            }
        }
    }

private:
    void Fill(QTextCursor& cursor, const TRichParagraph& paragraph) {
        if (cursor.atBlockStart() && cursor.atBlockEnd()) {
            cursor.setBlockFormat(paragraph.Format);
            // Merged, because the first paragraph of a cell keeps the cell's format in the same place.
            cursor.mergeBlockCharFormat(paragraph.MarkFormat);
            if (paragraph.List >= 0)
                JoinList(cursor, paragraph.List);
        }
        for (const TRichRun& run : paragraph.Runs) {
            if (run.Format.isImageFormat())
                cursor.insertImage(run.Format.toImageFormat());
            else
                cursor.insertText(run.Text, run.Format);
        }
    }

    void JoinList(QTextCursor& cursor, int index) {
        if (FLists[index])
            FLists[index]->add(cursor.block());
        else
            FLists[index] = cursor.createList(FContent.Lists[index]);
    }

    void InsertTable(QTextCursor& cursor, const TRichTable& source) {
        QTextTable* table = cursor.insertTable(source.Rows, source.Columns, source.Format);
        if (!table)
            return;
        for (const TRichCell& cell : source.Cells)
            if (cell.RowSpan > 1 || cell.ColumnSpan > 1)
                table->mergeCells(cell.Row, cell.Column, cell.RowSpan, cell.ColumnSpan);
        for (const TRichCell& cell : source.Cells) {
            QTextTableCell target = table->cellAt(cell.Row, cell.Column);
            target.setFormat(cell.Format);
            QTextCursor inside = target.firstCursorPosition();
            Insert(inside, cell.Blocks);
        }
        cursor.setPosition(table->lastPosition() + 1);
    }

    const TRichContent& FContent;
    std::vector<QTextList*> FLists;
};

void CollectLines(const TRichBlocks& blocks, QStringList& lines) {
    const auto isTable = [&](size_t i) { return i < blocks.size() && std::holds_alternative<TRichTable>(blocks[i]); };
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (isTable(i)) {
            for (const TRichCell& cell : std::get<TRichTable>(blocks[i]).Cells)
                CollectLines(cell.Blocks, lines);
            continue;
        }
        QString line;
        for (const TRichRun& run : std::get<TRichParagraph>(blocks[i]).Runs)
            line += run.Text;
        // An empty paragraph beside a table is only there to take the caret.
        if (!line.isEmpty() || !(isTable(i + 1) || (i > 0 && isTable(i - 1))))
            lines += line.remove(QChar::ObjectReplacementCharacter).split(QChar::LineSeparator);
    }
}

} // namespace

TRichContent ContentOf(const QTextDocument& document) {
    return TContentCollector(document).Take();
}

TRichContent ContentOfSelection(const QTextCursor& selection) {
    TRichDocument part;
    part.setDefaultFont(selection.document()->defaultFont());
    QTextCursor(&part).insertFragment(selection.selection());
    return ContentOf(part);
}

QString PlainTextOf(const TRichContent& content) {
    QStringList lines;
    CollectLines(content.Blocks, lines);
    return lines.join(CRLF);
}

void InsertContent(QTextCursor& cursor, const TRichContent& content) {
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    TContentInserter(content).Insert(cursor, content.Blocks);
    cursor.endEditBlock();
}

void TTableBudget::Spend(qsizetype rows, qsizetype columns) {
    FCells += rows * columns;
    if (columns > MaxTableColumns || FCells > MaxTableCells)
        throw EReadError("Die Tabellen des Textes sind zu groß.");
}
