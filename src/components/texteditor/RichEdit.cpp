#include "components/texteditor/RichEdit.h"

#include "components/spelling/LiveSpelling.h"
#include "components/texteditor/Formatting.h"
#include "components/texteditor/TableEditing.h"
#include "components/texteditor/TableGrid.h"
#include "menu/model/RichTextLinks.h"
#include "toolkit/Exception.h"
#include "toolkit/richtext/RichPicture.h"
#include "toolkit/richtext/Rtf.h"
#include "toolkit/richtext/Rvf.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextTable>

namespace {

constexpr char RtfMimeType[] = "text/rtf";

bool EndsAddress(const QString& typed) {
    return typed.size() == 1 && (typed[0].isSpace() || QStringView(u",;<>\"").contains(typed[0]));
}

/// None when the data holds no formatted text that can be read.
std::optional<TRichContent> FormattedTextOf(const QMimeData& data, const TRichStyle& style) {
    try {
        if (data.hasFormat(RvfMimeType))
            return ReadRvf(QString::fromLatin1(data.data(RvfMimeType)));
        if (data.hasFormat(RtfMimeType))
            return ReadRtf(data.data(RtfMimeType));
        // A copied picture comes with HTML that only points to it.
        if (!data.hasHtml() || data.hasImage())
            return std::nullopt;
        // Taking HTML by way of the stored form keeps out whatever would not load again.
        TRichDocument scratch;
        scratch.SetBaseStyle(style);
        scratch.setHtml(data.html());
        return ReadRvf(scratch.ToRvf());
    } catch (const EReadError&) {
        return std::nullopt;
    }
}

} // namespace

TRichEdit::TRichEdit(QWidget* parent) : TRichView(parent), FLiveSpelling(new TLiveSpelling(*this)) {
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setReadOnly(false);
    viewport()->setCursor(Qt::IBeamCursor);
}

void TRichEdit::SetContent(const TRichContent& content) {
    setExtraSelections({});
    Document().SetContent(content);
    setTextCursor(QTextCursor(&Document())); // A new one, without the format that was chosen for typing.
    ScrollToTop();
}

bool TRichEdit::SetRvf(const QString& rvf) {
    try {
        SetContent(ReadRvf(rvf));
        return true;
    } catch (const EReadError&) {
        SetContent({});
        return false;
    }
}

void TRichEdit::Insert(const TRichContent& content) {
    QTextCursor cursor = textCursor();
    InsertContent(cursor, content);
    setTextCursor(cursor);
}

bool TRichEdit::InsertPicture(const QByteArray& file) {
    const std::optional<QTextImageFormat> picture = PictureFormat(file);
    if (!picture || QImage::fromData(file).isNull())
        return false;
    textCursor().insertImage(*picture);
    ensureCursorVisible();
    return true;
}

QFont TRichEdit::FontAtCaret() const {
    return currentCharFormat().font().resolve(Document().defaultFont());
}

bool TRichEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasHtml() || source->hasImage() || source->hasFormat(RvfMimeType) ||
           source->hasFormat(RtfMimeType);
}

void TRichEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly())
        return;
    if (const std::optional<TRichContent> content = FormattedTextOf(*source, Document().BaseStyle()))
        Insert(*content);
    else if (source->hasImage())
        InsertPicture(ToPngFile(source->imageData().value<QImage>()));
    else
        insertPlainText(source->text());
}

void TRichEdit::keyPressEvent(QKeyEvent* event) {
    if (MoveToNeighbourCell(*event))
        return;
    if (!event->text().isEmpty())
        DropCellFormat();
    if (LeaveEmptyParagraph(*event))
        return;
    if (AutoLinks && EndsAddress(event->text()))
        TypeDelimiter(event);
    else
        TRichView::keyPressEvent(event);
}

/// In an empty cell Qt would give the text the cell's own background and alignment.
void TRichEdit::DropCellFormat() {
    QTextCharFormat format = currentCharFormat();
    if (!format.isTableCellFormat() || HasSelection())
        return;
    const QTextCharFormat cell = textCursor().blockCharFormat();
    for (const int property :
         {QTextFormat::ObjectType, QTextFormat::BackgroundBrush, QTextFormat::TextVerticalAlignment})
        if (format.property(property) == cell.property(property))
            format.clearProperty(property);
    setCurrentCharFormat(format);
}

/// Tab in the last cell adds a row.
bool TRichEdit::MoveToNeighbourCell(const QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    QTextTable* table = cursor.currentTable();
    if (!table || tabChangesFocus() || (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab))
        return false;
    cursor.clearSelection();
    if (event.key() == Qt::Key_Backtab) {
        cursor.movePosition(QTextCursor::PreviousCell);
    } else if (!cursor.movePosition(QTextCursor::NextCell)) {
        const int newRow = table->rows();
        TCellRange(cursor).InsertRows(true);
        cursor = table->cellAt(newRow, 0).firstCursorPosition();
    }
    setTextCursor(cursor);
    return true;
}

/// Enter in an empty paragraph ends a list or adds a paragraph. Qt would throw away font, colour and alignment.
bool TRichEdit::LeaveEmptyParagraph(const QKeyEvent& event) {
    QTextCursor cursor = textCursor();
    if (isReadOnly() || !event.matches(QKeySequence::InsertParagraphSeparator) || cursor.hasSelection() ||
        !cursor.block().text().isEmpty() ||
        cursor.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    if (cursor.currentList())
        SetListStyle(cursor, QTextListFormat::ListStyleUndefined);
    else
        cursor.insertBlock();
    setTextCursor(cursor);
    return true;
}

void TRichEdit::TypeDelimiter(QKeyEvent* event) {
    QTextCursor next = textCursor();
    const QString link = next.charFormat().anchorHref();
    if (!link.isEmpty() && !next.hasSelection()) {
        const bool linkGoesOn = !next.atBlockEnd() && next.movePosition(QTextCursor::NextCharacter) &&
                                next.charFormat().anchorHref() == link;
        if (!linkGoesOn)
            mergeCurrentCharFormat(UnlinkedFormatAt(textCursor()));
    }
    const int position = textCursor().selectionStart();
    TRichView::keyPressEvent(event);
    TRVURLMarker(Document()).MarkParagraph(Document().findBlock(position));
}

void TRichEdit::paintEvent(QPaintEvent* event) {
    TRichView::paintEvent(event);
    if (!ShowTableGrid)
        return;
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QPainter painter(viewport());
    painter.translate(-scrolled);
    PaintTableGrids(painter, *Document().rootFrame(), event->rect().translated(scrolled));
}

/// The menu's commands act at the caret, so a click outside the selection takes the caret along.
void TRichEdit::contextMenuEvent(QContextMenuEvent* event) {
    const QTextCursor clicked = cursorForPosition(event->pos());
    const QTextCursor caret = textCursor();
    if (event->reason() == QContextMenuEvent::Mouse && !caret.hasComplexSelection() &&
        (clicked.position() < caret.selectionStart() || clicked.position() > caret.selectionEnd()))
        setTextCursor(clicked);
    TRichView::contextMenuEvent(event);
}
