#include "entries/editor/MemoMenu.h"

#include "components/spelling/LiveSpelling.h"
#include "components/texteditor/RichEdit.h"
#include "toolkit/ui/ActionList.h"

namespace {

constexpr int MaxSuggestions = 5;

void ReplaceMisspelledWord(TRichEdit& editor, const QString& correction) {
    QTextCursor word = editor.LiveSpelling().MisspelledWordAtCaret();
    if (word.isNull())
        return;
    word.insertText(correction);
    editor.setTextCursor(word);
}

} // namespace

TMemoMenu::TMemoMenu(const TActionList& actions, TSpellChecker& checker, QWidget* parent)
    : QMenu(parent), FActions(actions), FChecker(checker) {
    setObjectName("popMemo");
    connect(this, &QMenu::aboutToShow, this, &TMemoMenu::Fill);
}

void TMemoMenu::Fill() {
    clear();
    AddSuggestions();
    FActions.AddTo(*this,
                   {"acMemoTextEdit", "-", "acUndo", "acRedo", "-", "acCut", "acCopy", "acPaste", "-", "acSelectAll"});
}

void TMemoMenu::AddSuggestions() {
    auto* editor = qobject_cast<TRichEdit*>(TRichView::OpenerOf(*this));
    const QTextCursor word = editor ? editor->LiveSpelling().MisspelledWordAtCaret() : QTextCursor();
    if (word.isNull())
        return;
    for (const QString& suggestion : FChecker.Suggestions(word.selectedText()).mid(0, MaxSuggestions)) {
        addAction(QString(suggestion).replace("&", "&&"), editor,
                  [editor, suggestion] { ReplaceMisspelledWord(*editor, suggestion); });
    }
    if (isEmpty())
        return;
    setDefaultAction(actions().constFirst());
    addSeparator();
}
