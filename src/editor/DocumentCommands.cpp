#include "editor/DocumentCommands.h"

#include "project/EditorContext.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

void NewDesign(TEditorContext& context) {
    context.Actions["acShowDesigner"]->trigger();
    if (Confirm("Neues leeres Design erstellen und aktuelles verwerfen?"))
        context.Documents.FileLSDes.FileNew();
}

void OpenDesign(TEditorContext& context) {
    context.Actions["acShowDesigner"]->trigger();
    context.Documents.FileLSDes.FileOpenDlg();
}

void UpdateActions(const TEditorContext& context) {
    const bool open = context.Project.IsOpen();
    context.Actions.SetEnabled({"acSaveAs", "acCloseFile", "acDesFileNew", "acDesFileOpen", "acDesFileSaveAs"}, open);
    context.Actions["acSave"]->setEnabled(open && !context.Documents.FileLSJix.Saved());
    context.Actions["acDesFileSave"]->setEnabled(open && !context.Documents.FileLSDes.Saved());
}

} // namespace

void AddDocumentCommands(TEditorContext& context) {
    TFileLoaderSaver& project = context.Documents.FileLSJix;
    TFileLoaderSaver& design = context.Documents.FileLSDes;
    context.Actions.AddAll({
        {"acNew", "Neu", [&] { project.FileNew(); }, "document-new", "Ctrl+N", "Neues Projekt"},
        {"acOpen", "Öffnen...", [&] { project.FileOpenDlg(); }, "document-open", "Ctrl+O", "Projekt öffnen"},
        {"acSave", "Speichern", [&] { project.FileSave(); }, "document-save", "Ctrl+S", "Projekt speichern"},
        {"acSaveAs", "Speichern unter...", [&] { project.FileSaveAs(); }, "document-save-as", "Ctrl+Shift+S",
         "Projekt speichern unter"},
        {"acCloseFile", "Schließen", [&] { project.FileClose(); }, "document-close", "Ctrl+W", "Projekt schließen"},
        {"acDesFileNew", "Neues Design", [&] { NewDesign(context); }, "window-new"},
        {"acDesFileOpen", "Design öffnen...", [&] { OpenDesign(context); }, "document-import"},
        {"acDesFileSave", "Design speichern", [&] { design.FileSave(); }, "document-export"},
        {"acDesFileSaveAs", "Design speichern unter...", [&] { design.FileSaveAs(); }, "document-save-as-template"},
    });

    const auto update = [&] { UpdateActions(context); };
    QObject::connect(&project, &TFileLoaderSaver::OnSavedChanged, &context.Actions, update);
    QObject::connect(&design, &TFileLoaderSaver::OnSavedChanged, &context.Actions, update);
    QObject::connect(&context.Project, &TProject::OnLoaded, &context.Actions, update);
    QObject::connect(&context.Project, &TProject::OnClosed, &context.Actions, update);
    update();
}
