#pragma once

#include "toolkit/ui/MessageDlg.h"

/// Records the message boxes of a test and answers them. Without one, any box fails the test.
class TScriptedMessages {
public:
    /// The answers go, in order, to the boxes that offer a choice; a box with one button needs none.
    explicit TScriptedMessages(QList<TModalResult> answers = {});
    ~TScriptedMessages();

    QStringList Texts() const;

    QList<TModalResult> Answers;
    QList<TMessage> Shown;

private:
    TMessageHandler FPrevious;
};
