#include "components/spelling/LiveSpelling.h"

#include <QEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextTable>

namespace {

constexpr int PauseMs = 300;

/// A word, or an address that is to be skipped as a whole. "_" separates words.
const QRegularExpression& WordPattern() {
    static const QRegularExpression pattern(
        R"((?:\w++://|www\.|[\w.+-]++@)\S+|(?<word>[\pL\pM\pN]++(?:['’-][\pL\pM\pN]++)*+)\.?)");
    return pattern;
}

/// The cells beside the one at a point are in view too, so a table counts by whole rows.
QTextCursor Widened(const QTextCursor& cursor, QTextCursor (QTextTable::*toRowEdge)(const QTextCursor&) const) {
    const QTextTable* table = cursor.currentTable();
    return table ? (table->*toRowEdge)(cursor) : cursor;
}

} // namespace

QList<QTextCursor> MisspelledWords(const QTextBlock& block, TSpellChecker& checker) {
    QList<QTextCursor> words;
    for (const QRegularExpressionMatch& match : WordPattern().globalMatch(block.text())) {
        const int length = int(match.capturedLength(u"word"));
        if (length < 2 || checker.Accepts(match.captured().replace(u'’', u'\'')))
            continue;
        QTextCursor word(block);
        word.setPosition(block.position() + int(match.capturedStart()));
        word.setPosition(word.position() + length, QTextCursor::KeepAnchor);
        if (word.charFormat().anchorHref().isEmpty())
            words += word;
    }
    return words;
}

TLiveSpelling::TLiveSpelling(QTextEdit& editor) : QObject(&editor), FEditor(editor) {
    FPause.setSingleShot(true);
    FPause.setInterval(PauseMs);
    connect(&FPause, &QTimer::timeout, this, &TLiveSpelling::MarkWordsInView);
    connect(&editor, &QTextEdit::textChanged, this, &TLiveSpelling::Schedule);
    connect(editor.verticalScrollBar(), &QScrollBar::valueChanged, this, &TLiveSpelling::Schedule);
    editor.viewport()->installEventFilter(this);
}

void TLiveSpelling::Start(TSpellChecker* checker) {
    if (FChecker)
        FChecker->disconnect(this);
    FChecker = checker;
    if (checker)
        connect(checker, &TSpellChecker::OnChange, this, &TLiveSpelling::Schedule);
    FEditor.setExtraSelections({});
    Schedule();
}

QTextCursor TLiveSpelling::MisspelledWordAtCaret() const {
    if (!FChecker)
        return {};
    const QTextCursor caret = FEditor.textCursor();
    for (const QTextCursor& word : MisspelledWords(caret.block(), *FChecker))
        if (word.selectionStart() <= caret.position() && caret.position() <= word.selectionEnd())
            return word;
    return {};
}

bool TLiveSpelling::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
        Schedule();
    return false;
}

void TLiveSpelling::Schedule() {
    if (FChecker)
        FPause.start();
}

void TLiveSpelling::MarkWordsInView() {
    if (!FChecker || !FEditor.isVisible())
        return;
    QTextCharFormat wavy;
    wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    wavy.setUnderlineColor(Qt::red);

    const QTextCursor first = Widened(FEditor.cursorForPosition({0, 0}), &QTextTable::rowStart);
    const QTextCursor last =
        Widened(FEditor.cursorForPosition(FEditor.viewport()->rect().bottomRight()), &QTextTable::rowEnd);
    QList<QTextEdit::ExtraSelection> marks;
    for (QTextBlock block = first.block(); block.isValid() && block.position() <= last.position(); block = block.next())
        for (const QTextCursor& word : MisspelledWords(block, *FChecker))
            marks.append({word, wavy});
    FEditor.setExtraSelections(marks);
}
