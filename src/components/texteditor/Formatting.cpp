#include "components/texteditor/Formatting.h"

#include "components/texteditor/TableEditing.h"
#include "menu/model/RichTextLinks.h"
#include "toolkit/richtext/Rtf.h"

#include <QAbstractTextDocumentLayout>
#include <QTextEdit>
#include <QTextList>

namespace {

constexpr int MaxListLevel = 9;

/// A paragraph's mark gives its list marker and its empty line their font. For the first paragraph of a cell it is
/// also the cell's format, in which these two properties mean something else.
void ChangeMark(const QTextBlock& block, const std::function<void(QTextCharFormat&)>& change) {
    const QTextCharFormat old = block.charFormat();
    QTextCharFormat mark = old;
    change(mark);
    for (const int property : {QTextFormat::BackgroundBrush, QTextFormat::TextVerticalAlignment})
        mark.setProperty(property, old.property(property));
    if (mark != old)
        QTextCursor(block).setBlockCharFormat(mark);
}

void ChangeRuns(const QTextBlock& block, int from, int to, const std::function<void(QTextCharFormat&)>& change) {
    for (QTextLayout::FormatRange run : block.textFormats()) {
        const int start = std::max(from, block.position() + run.start);
        const int end = std::min(to, block.position() + run.start + run.length);
        if (start >= end)
            continue;
        QTextCursor cursor(block);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        change(run.format);
        cursor.setCharFormat(run.format);
    }
}

int LevelOf(const QTextBlock& block) {
    return block.textList() ? block.textList()->format().indent() : 0;
}

void LeaveList(const QTextBlock& block) {
    QTextBlockFormat format = block.blockFormat();
    format.setObjectIndex(-1);
    QTextCursor(block).setBlockFormat(format);
}

/// The list of that level which the items directly above the paragraph belong to.
QTextList* ListAbove(const QTextBlock& block, int level) {
    QTextBlock above = block.previous();
    while (LevelOf(above) > level)
        above = above.previous();
    return LevelOf(above) == level ? above.textList() : nullptr;
}

void JoinList(const QTextBlock& block, QTextList* list, QTextListFormat::Style style, int level) {
    if (list)
        return list->add(block);
    QTextListFormat format;
    format.setStyle(style);
    format.setIndent(level);
    QTextCursor(block).createList(format);
}

} // namespace

QList<QTextBlock> SelectedParagraphs(const QTextCursor& selection) {
    QList<QTextBlock> blocks;
    const auto collect = [&](int from, int to) {
        for (QTextBlock block = selection.document()->findBlock(from); block.isValid() && block.position() <= to;
             block = block.next())
            blocks += block;
    };
    if (selection.hasComplexSelection()) {
        for (const QTextTableCell& cell : TCellRange(selection).Cells())
            collect(cell.firstPosition(), cell.lastPosition());
    } else {
        // A selection that ends at the start of a paragraph does not mean that paragraph.
        collect(selection.selectionStart(), selection.selectionEnd() - (selection.hasSelection() ? 1 : 0));
    }
    return blocks;
}

QRectF ParagraphRoom(const QTextBlock& block) {
    QRectF room = block.document()->documentLayout()->blockBoundingRect(block);
    if (block.layout()->lineCount() > 0)
        room.setWidth(block.layout()->lineAt(0).x() + block.layout()->lineAt(0).width() +
                      block.blockFormat().rightMargin());
    return room;
}

void ChangeText(QTextEdit& editor, const std::function<void(QTextCharFormat&)>& change) {
    const QTextCursor selection = editor.textCursor();
    QTextCharFormat typing = editor.currentCharFormat();
    const bool wholeCells = selection.hasComplexSelection();
    const int from = wholeCells ? 0 : selection.selectionStart();
    const int to = wholeCells ? editor.document()->characterCount() : selection.selectionEnd();
    {
        const TUndoStep step(selection);
        for (const QTextBlock& block : SelectedParagraphs(selection)) {
            if (from <= block.position() && block.position() + block.length() - 1 <= to)
                ChangeMark(block, change);
            ChangeRuns(block, from, to, change);
        }
    }
    if (!selection.hasSelection()) {
        change(typing);
        editor.setCurrentCharFormat(typing);
    }
}

void ChangeParagraphs(const QTextCursor& selection, const std::function<void(QTextBlockFormat&)>& change) {
    const TUndoStep step(selection);
    for (const QTextBlock& block : SelectedParagraphs(selection)) {
        QTextBlockFormat format = block.blockFormat();
        change(format);
        if (format != block.blockFormat())
            QTextCursor(block).setBlockFormat(format);
    }
}

void SetListStyle(const QTextCursor& selection, QTextListFormat::Style style) {
    const TUndoStep step(selection);
    for (const QTextBlock& block : SelectedParagraphs(selection)) {
        const int level = std::max(LevelOf(block), 1);
        QTextList* above = ListAbove(block, level);
        if (style == QTextListFormat::ListStyleUndefined)
            LeaveList(block);
        else
            JoinList(block, above && above->format().style() == style ? above : nullptr, style, level);
    }
}

void ChangeIndent(const QTextCursor& selection, int step) {
    const TUndoStep undoStep(selection);
    for (const QTextBlock& block : SelectedParagraphs(selection)) {
        const int level = std::min(LevelOf(block) + step, MaxListLevel);
        if (!block.textList()) {
            ChangeParagraphs(QTextCursor(block), [step](QTextBlockFormat& format) {
                const double leftmost = std::max(0.0, -format.textIndent());
                format.setLeftMargin(std::max(leftmost, format.leftMargin() + step * IndentPixels));
            });
        } else if (level < 1) {
            LeaveList(block);
        } else {
            JoinList(block, ListAbove(block, level), block.textList()->format().style(), level);
        }
    }
}

QTextCharFormat UnlinkedFormatAt(const QTextCursor& link) {
    std::optional<QTextCharFormat> nearest;
    for (const QTextLayout::FormatRange& run : link.block().textFormats()) {
        const bool isText = run.format.anchorHref().isEmpty() && !run.format.isImageFormat();
        if (isText && (run.start < link.positionInBlock() || !nearest))
            nearest = run.format;
    }
    const QTextCharFormat around = nearest.value_or(link.blockCharFormat());
    QTextCharFormat format = TRVURLMarker::UnlinkedFormat();
    if (around.anchorHref().isEmpty()) {
        format.setForeground(around.foreground());
        format.setFontUnderline(around.fontUnderline());
    }
    return format;
}
