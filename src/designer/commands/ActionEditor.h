#pragma once

#include "components/properties/PropContainer.h"
#include "designer/commands/ActionRows.h"

class TEditorContext;

/// The group "Aktion" for an action that belongs to no object of the design.
class TActionEditor : public TPropContainer {
    Q_OBJECT

public:
    /// With the `kind` "Men" the rows are named "ptMenAction", "ptMenParam1" and so on.
    TActionEditor(TEditorContext& context, const QString& kind, const QStringList& commands, QWidget* parent = nullptr);

    TJixInfo JixInfo() const;
    void SetJixInfo(const TJixInfo& info);

signals:
    void OnChangedByUser();

private:
    void AddCommandRow(const QString& name, const QStringList& commands);
    TPropStr* AddTextRow(const QString& name, int maxLength);
    void SetCommand(TJixCommand command);

    TActionRows FRows;
    TJixCommand FCommand = coNone;
};
