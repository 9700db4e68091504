#pragma once

#include "components/texteditor/CommandGroup.h"

/// The colours of text, paragraphs and cells. Each command drops a choice of colours below its toolbar button.
class TColorCommands : public TCommandGroup {
public:
    explicit TColorCommands(const TCommandContext& context);

    void Update() override;

private:
    /// Something that has a colour. An invalid brush takes the colour away.
    struct TTarget {
        TActionInfo Action;
        QString DefaultText;
        /// What shows when there is no colour.
        TColor DefaultColor;
        std::function<QBrush()> Read;
        std::function<void(const QVariant& brush)> Write;
    };

    void Add(TTarget target);
    void DropDown(const TTarget& target);
    void AskCustomColor(const TTarget& target);
};
