#include "components/texteditor/FindDlg.h"

#include "components/texteditor/Formatting.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

TFindDlg::TFindDlg(QTextEdit& editor)
    : QDialog(editor.window()), FEditor(editor), FRows(new QFormLayout), FSought(new QLineEdit),
      FReplacement(new QLineEdit), FMatchCase(new QCheckBox("&Groß-/Kleinschreibung beachten")),
      FWholeWords(new QCheckBox("Nur ganze Wö&rter")), FBackwards(new QCheckBox("Nach &oben suchen")) {
    FSought->setObjectName("eFind");
    FReplacement->setObjectName("eReplace");
    FWholeWords->setObjectName("cbWholeWords");
    FRows->addRow("&Suchen nach:", FSought);
    FRows->addRow("Ersetzen &durch:", FReplacement);
    for (QCheckBox* option : {FMatchCase, FWholeWords, FBackwards})
        FRows->addRow(QString(), option);

    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(FRows);
    layout->addLayout(CreateButtons());
}

QLayout* TFindDlg::CreateButtons() {
    auto* column = new QVBoxLayout;
    const auto add = [&](const char* name, const QString& caption, void (TFindDlg::*run)()) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setEnabled(false);
        connect(button, &QPushButton::clicked, this, run);
        connect(FSought, &QLineEdit::textChanged, button,
                [button](const QString& text) { button->setEnabled(!text.isEmpty()); });
        column->addWidget(button);
        return button;
    };
    add("btnFind", "&Weitersuchen", &TFindDlg::FindNext)->setDefault(true);
    FReplaceButtons = {add("btnReplace", "&Ersetzen", &TFindDlg::Replace),
                       add("btnReplaceAll", "&Alle ersetzen", &TFindDlg::ReplaceAll)};

    auto* close = new QPushButton("Schließen");
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(close);
    column->addStretch();
    return column;
}

void TFindDlg::Open(bool replacing) {
    setWindowTitle(replacing ? "Ersetzen" : "Suchen");
    FRows->setRowVisible(FReplacement, replacing);
    for (QPushButton* button : std::as_const(FReplaceButtons))
        button->setVisible(replacing);
    if (const QTextCursor selection = FEditor.textCursor();
        selection.hasSelection() && SelectedParagraphs(selection).size() == 1)
        FSought->setText(selection.selectedText());
    show();
    activateWindow();
    FSought->setFocus();
    FSought->selectAll();
}

QTextDocument::FindFlags TFindDlg::MatchFlags() const {
    return QTextDocument::FindFlags()
        .setFlag(QTextDocument::FindCaseSensitively, FMatchCase->isChecked())
        .setFlag(QTextDocument::FindWholeWords, FWholeWords->isChecked());
}

void TFindDlg::FindNext() {
    if (FSought->text().isEmpty())
        return Open(false);
    const QTextDocument& document = *FEditor.document();
    const bool backwards = FBackwards->isChecked();
    const auto flags = MatchFlags().setFlag(QTextDocument::FindBackward, backwards);
    QTextCursor found = document.find(FSought->text(), FEditor.textCursor(), flags);
    if (found.isNull())
        found = document.find(FSought->text(), backwards ? document.characterCount() - 1 : 0, flags);
    if (found.isNull())
        ReportMissing();
    else
        FEditor.setTextCursor(found);
}

/// Only what has been found is replaced, so a first click merely finds.
void TFindDlg::Replace() {
    QTextCursor selection = FEditor.textCursor();
    const int start = selection.selectionStart();
    const QTextCursor found = FEditor.document()->find(FSought->text(), start, MatchFlags());
    if (!found.isNull() && found.selectionStart() == start && found.selectionEnd() == selection.selectionEnd()) {
        selection.insertText(FReplacement->text());
        if (FBackwards->isChecked())
            selection.setPosition(start);
        FEditor.setTextCursor(selection);
    }
    FindNext();
}

void TFindDlg::ReplaceAll() {
    int count = 0;
    {
        QTextCursor found(FEditor.document());
        const TUndoStep step(found);
        for (; !(found = FEditor.document()->find(FSought->text(), found, MatchFlags())).isNull(); ++count)
            found.insertText(FReplacement->text());
    }
    if (count == 0)
        ReportMissing();
    else
        ShowInfo(Format("Ersetzte Stellen: %d", count));
}

void TFindDlg::ReportMissing() {
    ShowInfo(Format("\"%s\" wurde nicht gefunden.", FSought->text()));
}
