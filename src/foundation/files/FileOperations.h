#pragma once

#include <QStringList>

class QWidget;

// Copying and deleting files and whole folders as a file manager does: with a progress window when it takes a
// while, questions, and a box for the error that ends it. Links inside a folder are copied or deleted as links.
// Each routine is true when it ran to its end, and none throws.

/// What an operation says. Each %s is a path, and the system's reason follows an error on a second line.
struct TFileOperationTexts {
    QString Copying = "Kopieren";
    QString Deleting = "Löschen";
    QString AskOverwrite = "Die Datei \"%s\" existiert bereits. Überschreiben?";
    QString AskDelete = "Soll \"%s\" wirklich gelöscht werden?";
    QString CopyError = "\"%s\" konnte nicht nach \"%s\" kopiert werden.";
    QString CopyIntoItself = "\"%s\" kann nicht in sich selbst kopiert werden.";
    QString DeleteError = "\"%s\" konnte nicht gelöscht werden.";
};

/// How an operation deals with the user.
struct TFileOperationOptions {
    QWidget* Owner = nullptr;
    /// No progress window.
    bool Silent = false;
    /// Overwrite and delete without asking.
    bool NoConfirmation = false;
    /// Delete into the recycle bin.
    bool AllowUndo = false;
    /// The caller reports a failure itself.
    bool NoErrorUI = false;
    /// In place of Copying or Deleting.
    QString ProgressTitle;
    TFileOperationTexts Texts;
};

/// Copies into `folder`, which is created when it is missing. Folders are merged. A file that is replaced stays
/// whole until its successor is complete.
bool ShellCopy(const QStringList& sources, const QString& folder, const TFileOperationOptions& options = {});

/// Copies one file or folder under another name.
bool ShellCopyAs(const QString& source, const QString& target, const TFileOperationOptions& options = {});

bool ShellDelete(const QStringList& paths, const TFileOperationOptions& options = {});

/// True at once for a folder that does not exist.
bool DeleteFolderShell(const QString& folder, const TFileOperationOptions& options = {});
