#pragma once

#include "components/texteditor/CommandGroup.h"

/// Alignment, indents, spacing and lists.
class TParagraphCommands : public TCommandGroup {
public:
    explicit TParagraphCommands(const TCommandContext& context);

    /// The actions that choose a list's marker.
    static QStringList ListStyleActions();
    void Update() override;

private:
    void AddSettings();
    void Merge(const QTextBlockFormat& changes);
    void ToggleList(const char* action, QTextListFormat::Style style);
    void AskFormat();
};
