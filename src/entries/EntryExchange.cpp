#include "entries/EntryExchange.h"

#include "entries/Entries.h"
#include "entries/export/EntryClipboard.h"
#include "entries/export/ExportClipBrdDlg.h"
#include "entries/export/ExportEntriesDlg.h"
#include "entries/fields/CopyFieldValuesDlg.h"
#include "entries/import/DirImport.h"
#include "entries/import/EntryImportDlg.h"
#include "entries/import/ImportDirDlg.h"
#include "entries/import/ImportDlg.h"
#include "entries/import/ImportWqtDlg.h"
#include "project/EditorContext.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <algorithm>

TEntryExchange::TEntryExchange(TEditorContext& context, TEntries& entries) : FContext(context), FEntries(entries) {
    AddActions();
    connect(&context.Project, &TProject::OnLoaded, this, &TEntryExchange::UpdateActions);
    connect(&context.Project, &TProject::OnClosed, this, &TEntryExchange::UpdateActions);
    connect(&entries.TreeView(), &TEntryTreeView::OnChange, this, &TEntryExchange::UpdateActions);
    UpdateActions();
}

void TEntryExchange::AddActions() {
    FContext.Actions.AddAll({
        {"acImportDir", "Ordner und Dateien importieren...",
         [this] { TImportDirDlg(FContext, FEntries.TreeView()).exec(); }, "folder", nullptr,
         "Importiert ausgewählte Dateien und Ordnerinhalte in Einträge und Kategorien"},
        {"acImportEntries", "Einträge importieren...", [this] { ImportEntries(); }, "document-import", nullptr,
         "Importiert Einträge und Kategorien aus einer Textdatei"},
        {"acImport", "Lumid-R importieren...", [this] { TImportDlg(FContext, FEntries.TreeView()).exec(); }, nullptr,
         nullptr, "Importieren von Daten aus Version 3.x..."},
        {"acImportWqt", "Opalstart importieren...", [this] { TImportWqtDlg(FContext, FEntries.TreeView()).exec(); },
         nullptr, nullptr, "Opalstart Projekt (*.wqt) importieren..."},
        {"acExportEntries", "Einträge exportieren...", [this] { ExportEntries(); }, "document-export"},
        {"acCopyEntryValues", "Feldinhalt kopieren...", [this] { CopyEntryValues(); }, "edit-duplicate", nullptr,
         "Kopiert den Inhalt eines Feldes und fügt ihn in ein anderes Feld ein"},
    });
}

void TEntryExchange::UpdateActions() const {
    FContext.Actions.SetEnabled({"acImportDir", "acImportEntries", "acImport", "acImportWqt", "acExportEntries"},
                                FContext.Project.IsOpen());
    FContext.Actions["acCopyEntryValues"]->setEnabled(FEntries.TreeView().SelectedCount() > 0);
}

QWidget* TEntryExchange::Window() const {
    return FEntries.TreeView().window();
}

/// What leaves the editor should be what the author sees.
void TEntryExchange::PostIfAutomatic() const {
    if (FContext.Actions["acAutoPost"]->isChecked())
        FEntries.Editor().FinishEdit();
}

void TEntryExchange::CopyToClipboard() {
    PostIfAutomatic();
    const TNodeList selection = FEntries.TreeView().SelectedNodes();
    TExportClipBrdDlg dialog(FContext.IniName(), std::ranges::any_of(selection, &TContentNode::ChildCount), Window());
    if (dialog.exec() == QDialog::Accepted)
        CopyEntriesToClipboard(FContext.Project, {dialog.Scope(), selection});
}

bool TEntryExchange::CanPaste() const {
    return FContext.Project.IsOpen() && ClipboardHasEntries();
}

void TEntryExchange::PasteFromClipboard() {
    if (CanPaste())
        Paste(FEntries.TreeView().ImportTargetNode());
}

void TEntryExchange::CloneSelection() {
    PostIfAutomatic();
    CopyEntriesToClipboard(FContext.Project, {esSelection, FEntries.TreeView().SelectedNodes()});
    Paste(nullptr);
}

void TEntryExchange::Paste(TContentNode* root) {
    TEntryImportDlg(FContext, FEntries.TreeView(), root).ImportFromClipbrd(Window());
}

void TEntryExchange::ImportEntries() {
    TEntryImportDlg(FContext, FEntries.TreeView(), FEntries.TreeView().ImportTargetNode()).Execute(Window());
}

void TEntryExchange::ExportEntries() {
    PostIfAutomatic();
    TExportEntriesDlg(FContext, FEntries.TreeView()).exec();
}

void TEntryExchange::ImportDirFromCommandLine() {
    try {
        const TWaitCursor hourglass;
        TNodeBatch batch(FContext.Project, &FEntries.TreeView());
        ImportDirByParams(batch);
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

void TEntryExchange::CopyEntryValues() {
    if (!SettlePendingEdit() || !FEntries.TreeView().FocusedNode())
        return;
    if (TCopyFieldValuesDlg(FContext, FEntries.TreeView()).exec() != QDialog::Accepted)
        return;
    FEntries.Editor().ReloadEntryInputs();
    FContext.Project.SetNotSaved();
}

/// False when the author cancels.
bool TEntryExchange::SettlePendingEdit() const {
    TEntryEditor& editor = FEntries.Editor();
    FEntries.TreeView().EndEditNode();
    if (!editor.IsEditPending())
        return true;
    const TModalResult discard = MessageDlg(editor.DiscardQuestion(), mtConfirmation, {mrYes, mrNo, mrCancel});
    if (discard == mrYes)
        editor.ReloadEntryInputs();
    else if (discard == mrNo)
        editor.Post();
    return discard != mrCancel;
}
