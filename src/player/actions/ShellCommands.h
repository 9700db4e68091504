#pragma once

#include <QStringList>

class TOpenMenu;
struct TMail;

// The commands that hand something to another program. They report their own failures.

/// A program or document to start in its own folder.
struct TActionTarget {
    QString FileName;
    /// Reach the program exactly as they are, ahead of the author's command line.
    QStringList Arguments;
    QString Params;
};

/// True when it has started. For a document that no program opens, it offers the project's viewer.
bool RunActionTarget(const TOpenMenu& menu, const TActionTarget& target, bool wait);

/// `installer` is relative to the menu folder.
void RunInstaller(const TOpenMenu& menu, const QString& installer);

/// Starts another player, which brings this one to the front when it ends.
bool OpenOtherMenu(const TOpenMenu& menu, const QString& menuFile);

/// Takes an address, or a file as it is written or below the menu folder.
void OpenAddress(const TOpenMenu& menu, const QString& address);

/// The user's mail program with a new mail.
void WriteMail(const TOpenMenu& menu, const TMail& mail);

/// The name by which an action means the medium as a whole.
bool NamesMedium(const QString& folder);

void BrowseFolder(const TOpenMenu& menu, const QString& folder);

/// `note` follows the message that the file cannot be printed.
void PrintFile(const TOpenMenu& menu, const QString& fileName, const QString& note);
