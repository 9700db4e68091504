#pragma once

#include "toolkit/ui/FileDialog.h"

/// Answers the file dialogs of a test with the given names, in order. An empty name, or none left, cancels.
class TScriptedFiles {
public:
    explicit TScriptedFiles(QStringList answers = {})
        : Answers(std::move(answers)),
          FPrevious(SetFileDialogHandler([this](TOpenDialog& dialog) { return Answer(dialog); })) {}
    ~TScriptedFiles() { SetFileDialogHandler(FPrevious); }

    QStringList Answers;
    /// The FileName with which each dialog opened.
    QStringList Offered;

private:
    bool Answer(TOpenDialog& dialog) {
        Offered.append(dialog.FileName);
        const QString answer = Answers.isEmpty() ? QString() : Answers.takeFirst();
        if (!answer.isEmpty())
            dialog.FileName = answer;
        return !answer.isEmpty();
    }

    TFileDialogHandler FPrevious;
};
