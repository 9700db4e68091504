#pragma once

#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QTextEdit;

/// Finds and replaces text while the editor stays usable. The search wraps round at the ends.
class TFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit TFindDlg(QTextEdit& editor);

    void Open(bool replacing);
    /// Opens the window when nothing has been searched for yet.
    void FindNext();

private:
    QLayout* CreateButtons();
    QTextDocument::FindFlags MatchFlags() const;
    void Replace();
    void ReplaceAll();
    void ReportMissing();

    QTextEdit& FEditor;
    QFormLayout* FRows;
    QLineEdit* FSought;
    QLineEdit* FReplacement;
    QCheckBox* FMatchCase;
    QCheckBox* FWholeWords;
    QCheckBox* FBackwards;
    QList<QPushButton*> FReplaceButtons;
};
