#pragma once

#include "platform/Shell.h"

class QWidget;
class TStringStrList;

// Running programs and opening documents, with their failures told in words. Nothing here throws.

/// The code of a program that was waited for and did not end with exit code 0. It has no text.
constexpr int ExitFailureCode = -2;

/// Whether to wait, and what to say about a failure.
struct TExecuteOptions {
    /// Follows the shell's text, and is all that is shown for a program that was waited for and failed.
    QString ErrorMsg;
    /// The windows stay painted meanwhile, but take no input.
    bool Wait = false;
    /// Translations under the keys "SE_ERR_<code>" and "SE_ERR_DEF".
    const TStringStrList* Messages = nullptr;
    /// Hears of a start that fails after it had begun. Without it, a start that shows its failure shows this one too.
    TLateFailure LateFailure;
};

/// True when it started and, if waited for, ended with exit code 0. Shows nothing.
bool ShellExecuteWait(const TShellRequest& request, bool wait = true);

/// What TExecuteOptions::Messages translates, under the same keys.
TStringStrList GermanShellErrorTexts();

/// The reason and, on a second line, the file name. Empty for a code that means success.
QString ShellExecuteErrorText(int code, const QString& fileName, const TStringStrList* messages = nullptr);

/// Returns the shell's code or ExitFailureCode. A failed start is shown when `reportError` is set, also when it
/// fails only after it had begun.
int ExecuteFileEx(const TShellRequest& request, const TExecuteOptions& options, bool reportError);

// These show every failure.
bool ExecuteFile(const TShellRequest& request, const TExecuteOptions& options = {});
bool ExploreFolder(const QString& folder);
bool OpenDocument(const QString& fileName, const QString& errorMsg = {});
bool ExecuteInOwnFolder(const QString& fileName, const QString& params = {}, const TExecuteOptions& options = {});
bool ExecuteInFolder(const QString& folder, const QString& fileName, const QString& params = {},
                     const TExecuteOptions& options = {});

/// Brings the main window back from the task bar and to the front, together with a dialog that blocks it.
void RestoreApplication(QWidget& mainWindow);
