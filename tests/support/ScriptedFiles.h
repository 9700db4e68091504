#pragma once

#include "toolkit/ui/FileDialog.h"

/// Answers the file dialogs of a test with the given names, in order. An empty name, or none left, cancels.
/// Several files at once are joined by "|".
class TScriptedFiles {
public:
    explicit TScriptedFiles(QStringList answers = {})
        : Answers(std::move(answers)),
          FPrevious(SetFileDialogHandler([this](TOpenDialog& dialog) { return Answer(dialog); })) {}
    ~TScriptedFiles() { SetFileDialogHandler(FPrevious); }

    QStringList Answers;
    /// The FileName with which each dialog opened.
    QStringList Offered;
    QStringList Filters;

private:
    bool Answer(TOpenDialog& dialog) {
        Offered.append(dialog.FileName);
        Filters.append(dialog.Filter);
        const QString answer = Answers.isEmpty() ? QString() : Answers.takeFirst();
        if (answer.isEmpty())
            return false;
        dialog.Files = answer.split(u'|');
        dialog.FileName = dialog.Files.first();
        return true;
    }

    TFileDialogHandler FPrevious;
};
