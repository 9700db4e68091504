#pragma once

#include "components/texteditor/CommandGroup.h"

/// Pictures, links, special characters and lines.
class TInsertCommands : public TCommandGroup {
public:
    explicit TInsertCommands(const TCommandContext& context);

    void Update() override;

private:
    void InsertPicture();
    QTextCursor PictureAtCaret() const;
    void ResizePicture();
    void EditLink();
    void InsertSymbol();
    void InsertRule();
};
