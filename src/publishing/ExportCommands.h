#pragma once

#include <QObject>

class TEditorContext;

/// The editor's commands "acCryptFiles" and "acExportHTML".
class TExportCommands : public QObject {
public:
    explicit TExportCommands(TEditorContext& context);

private:
    void ExportHTML();

    TEditorContext& FContext;
};
