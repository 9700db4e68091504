#pragma once

#include "components/texteditor/CommandGroup.h"

class TFindDlg;

/// Undo, the clipboard, find and replace.
class TEditCommands : public TCommandGroup {
public:
    explicit TEditCommands(const TCommandContext& context);

    void Update() override;

private:
    void UpdatePaste();
    TFindDlg& FindDlg();

    TFindDlg* FFindDlg = nullptr;
};
