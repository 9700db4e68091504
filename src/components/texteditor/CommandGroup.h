#pragma once

#include "components/texteditor/RichEdit.h"
#include "toolkit/ui/ActionList.h"

/// What the commands of the text editor's window work with.
struct TCommandContext {
    TRichEdit& Editor;
    TActionList& Actions;
    /// For the dialogs that remember something; it may be empty.
    QString IniName;
};

/// Some related commands of the text editor. A group adds its actions when it is created.
class TCommandGroup : public QObject {
public:
    explicit TCommandGroup(const TCommandContext& context)
        : QObject(&context.Actions), FEditor(context.Editor), FActions(context.Actions), FIniName(context.IniName) {}

    /// Enables and checks the actions to suit the text at the caret.
    virtual void Update() {}

protected:
    QWidget* Window() const { return FEditor.window(); }

    TRichEdit& FEditor;
    TActionList& FActions;
    const QString FIniName;
};
