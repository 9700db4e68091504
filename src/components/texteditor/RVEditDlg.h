#pragma once

#include "toolkit/graphics/Color.h"
#include "toolkit/ui/MessageDlg.h"

class QWidget;

/// Opens the text editor's window on a formatted text and hands the edited text back.
class TRVEditDlg {
public:
    explicit TRVEditDlg(QWidget* owner = nullptr) : FOwner(owner) {}

    /// Both texts are in the stored form, and either may be absent. On mrOk the edited text goes to `result`, which
    /// an empty text leaves untouched, or without one to `document`. `key` is typed first unless it is null.
    TModalResult Execute(QString* document, QString* result = nullptr, QChar key = {}, TColor backColor = clWindow,
                         const QString& caption = {});

    /// The window's settings file; without one nothing is remembered.
    QString IniName;
    QString DictDir;
    /// Without the bar with "OK" and "Abbrechen" the window is an editor for files.
    bool ShowDlgBtns = true;
    /// Shown in that bar.
    QString CustomMsg;
    /// Switches spell checking off and says why.
    QString NoSpellCheckMsg;

private:
    QWidget* FOwner;
};
