#pragma once

#include "components/texteditor/CommandGroup.h"
#include "components/texteditor/TableEditing.h"

/// Tables, their rows and columns, and the borders of their cells.
class TTableCommands : public TCommandGroup {
public:
    explicit TTableCommands(const TCommandContext& context);

    void Update() override;

private:
    TCellRange Range() const { return TCellRange(FEditor.textCursor()); }
    void AddBorderActions();
    void AskNewTable();
    void EditProperties();

    QList<QAction*> FNeedTable;
};
