#include "entries/export/ExportEntriesDlg.h"

#include "entries/export/EntryRecords.h"
#include "entries/widgets/DialogParts.h"
#include "entries/widgets/FileNameBox.h"
#include "entries/widgets/FrameCSVSep.h"
#include "entries/widgets/RadioGroup.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/IniLists.h"
#include "menu/model/ContentTreeView.h"
#include "project/EditorContext.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

namespace {

constexpr char Section[] = "ExportEntries";
constexpr char RecentSection[] = "MRU\\ExportEntries";
constexpr char ScopeKey[] = "rgSelNodes";
constexpr char FileCaption[] = "Datei";
constexpr int MaxRecent = 10;

TSaveDialog* CreateSaveDialog() {
    auto* dialog = new TSaveDialog;
    dialog->Filter = CSVFileFilter;
    dialog->DefaultExt = "csv";
    return dialog;
}

} // namespace

TExportEntriesDlg::TExportEntriesDlg(const TEditorContext& context, const TContentTreeView& view)
    : QDialog(view.window()), FContext(context), FView(view), FFile(new TFileNameBox(CreateSaveDialog())),
      FSeparators(new TframeCSVSep),
      FScope(new TRadioGroup(ScopeKey, "Exportieren",
                             {"Auswahl", "Auswahl mit allen untergeordneten Einträgen", "Alles"})) {
    setWindowTitle("Einträge exportieren");
    auto* page = new QVBoxLayout(this);
    page->addWidget(new QLabel(FileCaption));
    page->addWidget(FFile);
    page->addWidget(FScope);
    page->addWidget(FSeparators);
    page->addStretch();
    page->addWidget(CreateDialogButtons(*this));

    const TQivIni ini(context.IniName());
    ReadIniComboHistory(FFile->Combo(), ini, RecentSection, true);
    FSeparators->LoadFromIni(ini, Section, u';');
    FScope->SetItemIndex(ini.ReadInteger(Section, ScopeKey, esAll));
}

void TExportEntriesDlg::accept() {
    try {
        if (Export())
            QDialog::accept();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

bool TExportEntriesDlg::Export() {
    QString fileName = FFile->FileName();
    if (!CheckFileFolderAndName(fileName, FileCaption,
                                "Export konnte nicht ausgeführt werden. Der angegebene Ordner existiert nicht.", true))
        return false;
    if (!HasFileExt(fileName))
        fileName = ForceFileExt(fileName, "csv");

    const auto scope = TExportScope(FScope->ItemIndex());
    if (scope != esAll && !FView.FocusedNode())
        throw EInvalidOperation("Es ist kein Eintrag oder Teilbaum zum Exportieren ausgewählt!");
    if (FileExists(fileName) &&
        !Confirm(Format("Die Datei \"%s\" existiert bereits.\r\nMöchten Sie sie ersetzen?", fileName), mtWarning))
        return false;

    AddToHistory(FFile->Combo(), fileName, MaxRecent);
    const TWaitCursor hourglass;
    ExportEntriesToFile(fileName, FContext.Project, {scope, FView.SelectedNodes()},
                        {FSeparators->GetSepField(), FSeparators->GetSepText(), FSeparators->HasFieldNames()});
    return true;
}

void TExportEntriesDlg::done(int result) {
    TQivIni ini(FContext.IniName());
    WriteIniComboHistory(FFile->Combo(), ini, RecentSection);
    FSeparators->SaveToIni(ini, Section);
    ini.WriteInteger(Section, ScopeKey, FScope->ItemIndex());
    QDialog::done(result);
}
