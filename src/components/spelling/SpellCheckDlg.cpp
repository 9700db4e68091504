#include "components/spelling/SpellCheckDlg.h"

#include "components/spelling/LiveSpelling.h"
#include "toolkit/ui/MessageDlg.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

namespace {

constexpr int ContextLength = 40;
constexpr QSize DialogSize(460, 320);

QString ContextHtml(const QTextCursor& word) {
    const QString text = word.block().text().replace(QChar::ObjectReplacementCharacter, u' ');
    const int start = word.selectionStart() - word.block().position();
    QString before = text.first(start);
    QString after = text.mid(word.positionInBlock());
    // Cut between words: half a word would look like another mistake.
    if (before.size() > ContextLength)
        before = "… " + before.right(ContextLength).section(u' ', 1);
    if (after.size() > ContextLength)
        after = after.left(ContextLength).section(u' ', 0, -2) + " …";
    return before.toHtmlEscaped() + "<b style='color:#c00000'>" + word.selectedText().toHtmlEscaped() + "</b>" +
           after.toHtmlEscaped();
}

} // namespace

TSpellCheckDlg::TSpellCheckDlg(QTextEdit& editor, TSpellChecker& checker)
    : QDialog(editor.window()), FEditor(editor), FChecker(checker), FContext(new QLabel), FReplacement(new QLineEdit),
      FSuggestions(new QListWidget), FWord(editor.document()), FEnd(editor.document()) {
    setWindowTitle("Rechtschreibprüfung");
    FContext->setTextFormat(Qt::RichText);
    FContext->setWordWrap(true);
    FContext->setFrameShape(QFrame::StyledPanel);
    FContext->setMargin(FContext->fontMetrics().descent());
    FReplacement->setObjectName("eReplacement");
    connect(FSuggestions, &QListWidget::currentTextChanged, FReplacement, &QLineEdit::setText);
    connect(FSuggestions, &QListWidget::itemDoubleClicked, this,
            [this] { findChild<QPushButton*>("btnChange")->click(); });

    auto* fields = new QVBoxLayout;
    const std::pair<const char*, QWidget*> rows[] = {
        {"Nicht im Wörterbuch:", FContext}, {"Ändern &in:", FReplacement}, {"&Vorschläge:", FSuggestions}};
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(caption);
        label->setBuddy(field);
        fields->addWidget(label);
        fields->addWidget(field);
    }
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(fields, 1);
    layout->addLayout(CreateButtons());
    resize(DialogSize);
}

QLayout* TSpellCheckDlg::CreateButtons() {
    auto* column = new QVBoxLayout;
    const auto add = [&](const char* name, const QString& caption, const std::function<void()>& deal) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        column->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, deal] {
            deal();
            if (!ShowNextMistake())
                accept();
        });
    };
    add("btnChange", "Ä&ndern", [this] { Change(false); });
    add("btnChangeAll", "A&lle ändern", [this] { Change(true); });
    add("btnIgnore", "I&gnorieren", [] {});
    add("btnIgnoreAll", "&Alle ignorieren", [this] { FChecker.Ignore(FWord.selectedText()); });
    add("btnAdd", "&Hinzufügen", [this] { FChecker.AddWord(FWord.selectedText()); });

    auto* close = new QPushButton("Schließen");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    column->addStretch();
    column->addWidget(close);
    return column;
}

void TSpellCheckDlg::Execute() {
    const QTextCursor selection = FEditor.textCursor();
    FEnd.movePosition(QTextCursor::End);
    if (selection.hasSelection()) {
        FWord.setPosition(selection.selectionStart());
        FEnd.setPosition(selection.selectionEnd());
    }
    if (!ShowNextMistake() || exec() == Accepted)
        ShowInfo("Die Rechtschreibprüfung ist abgeschlossen.");
}

QTextCursor TSpellCheckDlg::NextMistake() const {
    for (QTextBlock block = FWord.block(); block.isValid() && block.position() < FEnd.position(); block = block.next())
        for (const QTextCursor& word : MisspelledWords(block, FChecker))
            if (word.selectionStart() >= FWord.position() && word.selectionStart() < FEnd.position())
                return word;
    return {};
}

bool TSpellCheckDlg::ShowNextMistake() {
    for (QTextCursor word = NextMistake(); !word.isNull(); word = NextMistake()) {
        FWord = word;
        if (!FChangeAlways.contains(word.selectedText())) {
            ShowWord();
            return true;
        }
        FWord.insertText(FChangeAlways.value(word.selectedText()));
    }
    return false;
}

void TSpellCheckDlg::ShowWord() {
    FEditor.setTextCursor(FWord);
    FContext->setText(ContextHtml(FWord));
    FSuggestions->clear();
    FSuggestions->addItems(FChecker.Suggestions(FWord.selectedText()));
    FReplacement->setText(FWord.selectedText());
    FSuggestions->setCurrentRow(0);
}

void TSpellCheckDlg::Change(bool everywhere) {
    const QString word = FWord.selectedText();
    const QString replacement = FReplacement->text();
    if (replacement == word)
        return;
    if (everywhere)
        FChangeAlways.insert(word, replacement);
    FWord.insertText(replacement);
    if (!replacement.isEmpty())
        FChecker.Learn(word, replacement);
}
