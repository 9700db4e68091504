#pragma once

#include "components/texteditor/CommandGroup.h"

class QComboBox;
class QToolBar;

/// The font of the selected text, with the two lists for its name and size.
class TFontCommands : public TCommandGroup {
public:
    explicit TFontCommands(const TCommandContext& context);

    /// Has to be called once, before the first Update.
    void AddListsTo(QToolBar& toolBar);
    void Update() override;

private:
    QComboBox* NewList(const char* name, const QString& hint, bool (TFontCommands::*apply)(const QString&));
    bool ApplyName(const QString& name);
    bool ApplySize(const QString& size);
    void Grow(double points);
    void AskFont();
    void ResetFont();

    QComboBox* FNames = nullptr;
    QComboBox* FSizes = nullptr;
};
