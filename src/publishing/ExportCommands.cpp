#include "publishing/ExportCommands.h"

#include "project/EditorContext.h"

TExportCommands::TExportCommands(TEditorContext& context) : FContext(context) {
    context.Actions.Add({"acCryptFiles", "Dateien verschlüsseln...", [] {}, "object-locked"});
    context.Actions.Add({"acExportHTML", "Als Webseite exportieren...", [this] { ExportHTML(); }, "globe"});
}

void TExportCommands::ExportHTML() {}
