#include "support/ScriptedMessages.h"

#include "support/Test.h"

TScriptedMessages::TScriptedMessages(QList<TModalResult> answers) : Answers(std::move(answers)) {
    FPrevious = SetMessageHandler([this](const TMessage& message) {
        Shown += message;
        if (message.Buttons.size() == 1)
            return message.Buttons.front();
        if (Answers.isEmpty()) {
            ADD_FAILURE() << "No answer is left for: " << message.Text;
            return mrCancel;
        }
        return Answers.takeFirst();
    });
}

TScriptedMessages::~TScriptedMessages() {
    SetMessageHandler(std::move(FPrevious));
}

QStringList TScriptedMessages::Texts() const {
    QStringList texts;
    for (const TMessage& message : Shown)
        texts += message.Text;
    return texts;
}
