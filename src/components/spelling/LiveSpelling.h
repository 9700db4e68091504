#pragma once

#include "components/spelling/SpellChecker.h"

#include <QPointer>
#include <QTextCursor>
#include <QTimer>

class QTextEdit;

/// Each selects a word of the paragraph that the checker does not accept. Links and addresses are passed over.
QList<QTextCursor> MisspelledWords(const QTextBlock& block, TSpellChecker& checker);

/// Underlines the misspelled words of an editor. It looks only at the paragraphs in view, and only when the user
/// pauses; the document itself is never touched.
class TLiveSpelling : public QObject {
    Q_OBJECT
public:
    explicit TLiveSpelling(QTextEdit& editor);

    /// Drops the old marks and checks on every change from now on. Null switches checking off.
    void Start(TSpellChecker* checker);

    /// Selects the misspelled word at the editor's caret; a null cursor when there is none or checking is off.
    QTextCursor MisspelledWordAtCaret() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void MarkWordsInView();

    QTextEdit& FEditor;
    QPointer<TSpellChecker> FChecker;
    QTimer FPause;
};
