#pragma once

#include <QString>

class QWidget;

/// Asks for a password in a small modal window, and either compares it itself or leaves that to its caller.
struct TPassDlg {
    /// True for OK, and when no window was needed. Without a parent the window belongs to the active one.
    bool Execute(QWidget* parent = nullptr);

    QString Caption;
    /// The text above the input.
    QString Info;
    /// What Check expects.
    QString Password;
    /// What the input held when the window closed, also after a cancel.
    QString PasswordTyped;
    bool ShowPassIsWrong = false;
    /// Ask even though Password is empty.
    bool ShowIfEmpty = false;
    /// Stay open until Password is typed or the user cancels.
    bool Check = true;
    /// An empty Caption stands for the application's title.
    bool UseAppTitle = false;
};
