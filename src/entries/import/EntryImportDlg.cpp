#include "entries/import/EntryImportDlg.h"

#include "entries/export/EntryClipboard.h"
#include "project/EditorContext.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

constexpr int FileHelp = 220;
constexpr int PasteHelp = 218;

} // namespace

TEntryImportDlg::TEntryImportDlg(TEditorContext& context, TContentTreeView& view, TContentNode* root) {
    Caption = "Einträge importieren";
    HelpContext = FileHelp;
    HelpContextClipBrd = PasteHelp;
    IniName = context.IniName();
    IniFormat = context.Paths.IniFormat;
    ShowClipBrdInFileDlg = true;
    FieldNames = ImportFieldsOf(context.Project.Fields);

    OnDisplayField = [](const QString& column) { return !StructureColumns.contains(column, Qt::CaseInsensitive); };
    OnBeforeImport = [this, &context, &view, root] { FPlacer.emplace(FBatch.emplace(context.Project, &view), root); };
    OnImportRecord = [this](const TStringStrList& keysValues) { FPlacer->ImportRecord(keysValues); };
    OnAfterImport = [this] {
        FPlacer.reset();
        FBatch.reset();
    };
    OnGetClipBrdText = [&context]() -> std::optional<QString> {
        try {
            return ReadClipboardEntries(context.RegMaster.AppName());
        } catch (const Exception& error) {
            ShowError(error.Message());
            return std::nullopt;
        }
    };
}
