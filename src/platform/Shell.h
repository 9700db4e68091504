#pragma once

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Starting programs, and opening documents, folders and addresses with the user's programs.

/// The shell's answer to a start. Language files hold their error texts under these numbers, and Windows gives
/// further ones below seStarted.
enum TShellCode {
    seFileNotFound = 2,
    seAccessDenied = 5,
    seBadFormat = 11,
    seNoAssociation = 31,
    seStarted = 33,
};

constexpr bool ShellSucceeded(int code) {
    return code >= seStarted;
}

/// A wish for the started program's window, which only Windows can pass on.
enum TShowCmd { swHide = 0, swShowNormal = 1, swShowMaximized = 3 };

/// What to start or open.
struct TShellRequest {
    /// Empty or "open", "explore" or "print"; only Windows knows "properties".
    QString Verb;
    /// A program, document, folder or address.
    QString FileName;
    /// Reach the program exactly as they are, ahead of Params. File names belong here.
    QStringList Arguments;
    /// A command line as an author writes it; see SplitArguments.
    QString Params;
    /// The working folder, and the base of a relative FileName.
    QString Directory;
    TShowCmd ShowCmd = swShowNormal;
};

/// Hears of a start that fails after it was reported as begun. Linux opens documents, folders and addresses through the
/// desktop's opener, which looks for a program only once it runs, and gives up soon when it finds none. Windows knows
/// before the start returns, and never calls this.
struct TLateFailure {
    /// Nothing is reported once it is gone. None stands for the application.
    QPointer<const QObject> Context;
    /// Gets the code that the start would have returned: seNoAssociation.
    std::function<void(int code)> Report;
};

/// Starts without waiting and returns the shell's code. A late failure arrives from the event loop.
int ShellStart(const TShellRequest& request, const TLateFailure& lateFailure = {});

/// The program that would run or open the file; empty when there is none or the file is missing.
QString FindExecutable(const QString& fileName);

/// A start whose end matters. Keep it until IsRunning is false, and handle events meanwhile.
class TShellProcess {
public:
    TShellProcess();
    ~TShellProcess();

    /// Returns the shell's code.
    int Start(const TShellRequest& request);
    bool IsRunning() const;

    /// Nothing when the program crashed or cannot be watched.
    std::optional<int> ExitCode() const;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};
