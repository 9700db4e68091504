#pragma once

#include <QTextBlock>
#include <QTextCursor>

#include <functional>

class QTextEdit;

inline constexpr double PixelsPerCm = 96 / 2.54;

/// What is changed while it lives is one step of undo.
class TUndoStep {
public:
    explicit TUndoStep(const QTextCursor& cursor) : FCursor(cursor) { FCursor.beginEditBlock(); }
    ~TUndoStep() { FCursor.endEditBlock(); }
    Q_DISABLE_COPY_MOVE(TUndoStep)

private:
    QTextCursor FCursor;
};

/// The paragraphs that the selection touches, or that of the caret.
QList<QTextBlock> SelectedParagraphs(const QTextCursor& selection);

/// Where the paragraph lies in its document, as wide as the text or the cell allows: its own indents count as inside.
QRectF ParagraphRoom(const QTextBlock& block);

/// Changes the selected text or, without a selection, what is typed next. Unlike Qt's own routines it leaves the
/// table cells in the selection as they are.
void ChangeText(QTextEdit& editor, const std::function<void(QTextCharFormat&)>& change);
void ChangeParagraphs(const QTextCursor& selection, const std::function<void(QTextBlockFormat&)>& change);

/// Makes the paragraphs list items of that style; ListStyleUndefined makes them ordinary ones.
void SetListStyle(const QTextCursor& selection, QTextListFormat::Style style);
/// Moves list items by one level and other paragraphs by the same width; `step` is 1 or -1.
void ChangeIndent(const QTextCursor& selection, int step);

/// What is merged into a link's format to give it the colour and underline of the text around it.
QTextCharFormat UnlinkedFormatAt(const QTextCursor& link);
