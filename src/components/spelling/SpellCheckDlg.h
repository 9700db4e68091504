#pragma once

#include <QDialog>
#include <QHash>
#include <QTextCursor>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;
class TSpellChecker;

/// Leads through the misspelled words of an editor's selection, or else of its whole text.
class TSpellCheckDlg : public QDialog {
    Q_OBJECT
public:
    TSpellCheckDlg(QTextEdit& editor, TSpellChecker& checker);

    /// Shows itself only when there is a mistake, and says when it has reached the end.
    void Execute();

private:
    QLayout* CreateButtons();
    QTextCursor NextMistake() const;
    bool ShowNextMistake();
    void ShowWord();
    void Change(bool everywhere);

    QTextEdit& FEditor;
    TSpellChecker& FChecker;
    QLabel* FContext;
    QLineEdit* FReplacement;
    QListWidget* FSuggestions;
    /// Selects the word in question; the search goes on from its end.
    QTextCursor FWord;
    QTextCursor FEnd;
    QHash<QString, QString> FChangeAlways;
};
