#include "publishing/html/ExportHTMLDlg.h"

#include "components/choosers/FavOpenDialog.h"
#include "components/lists/MessageDlgWithList.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/Execute.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/QivIni.h"
#include "foundation/widgets/HelpSystem.h"
#include "platform/Paths.h"
#include "project/EditorContext.h"
#include "publishing/DialogParts.h"
#include "publishing/HistoryBox.h"
#include "publishing/Inputs.h"
#include "publishing/ftp/FTPUploadDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/WaitCursor.h"

#include <QCheckBox>
#include <QFormLayout>

namespace {

constexpr int HelpContext = 223;
const QString FileDialogSection = "MRU\\FileDlgs";

struct TFieldInfo {
    /// Names the control and the section of its history.
    QString Name;
    QString Caption;
    QString THtmlOptions::*Option;
};

/// In the order of TField.
const TFieldInfo Fields[] = {
    {"OurDir", "Ausgabeverzeichnis", &THtmlOptions::OutDir},
    {"OutFile", "Ausgabedateiname", &THtmlOptions::OutFile},
    {"TemplCat1", "Vorlage Kategorie Ebene 1", &THtmlOptions::TemplCat1},
    {"TemplCat2", "Vorlage Kategorie ab Ebene 2", &THtmlOptions::TemplCat2},
    {"TemplEntry", "Vorlage Eintrag", &THtmlOptions::TemplEntry},
};

} // namespace

TExportHTMLDlg::TExportHTMLDlg(TEditorContext& context, QWidget* parent)
    : QDialog(parent), FContext(context),
      FIgnoreFirstEntry(Named("cbIgnoreFirstEntry", new QCheckBox("Ersten Eintrag im Inhaltsbaum ignorieren"))),
      FAutoOpen(Named("cbAutoOpen", new QCheckBox("Nach dem Erzeugen anzeigen"))) {
    setWindowTitle("Als Webseite exportieren");
    SetHelpContext(*this, HelpContext);

    QPushButton* help = Button("btnHelp", "&Hilfe", [this] { ShowHelpFor(*this); });
    QPushButton* create = Button(
        "btnOK", "Erzeugen", [this] { Export(); }, "document-export");
    FShow = Button(
        "btnShow", "&Anzeigen", [this] { ShowTopPage(); }, "document-preview");
    FUpload = Button(
        "btnUpload", "Ü&bertragen...", [this] { Upload(); }, "globe");
    QPushButton* close = Button("btnClose", "Schließen", [this] { reject(); });
    FShow->setEnabled(false);
    FUpload->setEnabled(false);
    setLayout(Column({Note("Jede Kategorie und jeder Eintrag des Inhaltsbaums wird zu einer Seite. Wie die Seiten "
                           "aussehen, bestimmen die Vorlagen."),
                      CreateFields(), FIgnoreFirstEntry, FAutoOpen, Stretch,
                      Row({help, Stretch, create, FShow, FUpload, close})}));
    create->setDefault(true);

    const TQivIni ini(context.IniName(), context.Paths.IniFormat);
    for (THistoryBox* field : FFields)
        field->LoadFromIni(ini, false);
}

QLayout* TExportHTMLDlg::CreateFields() {
    auto* form = new QFormLayout;
    for (int index = 0; index < FieldCount; ++index) {
        const TFieldInfo& info = Fields[index];
        THistoryBox* field = FFields[index] = new THistoryBox(u'e' + info.Name, "ExportHTML\\" + info.Name);
        QWidget* input = field;
        if (index == fiOutDir)
            input = WithFolderPicker(field);
        else if (index != fiOutFile)
            input = WithPicker(field, [this, field] { PickTemplate(*field); });
        form->addRow(info.Caption + u':', input);
    }
    return form;
}

void TExportHTMLDlg::LoadFromStreamIni(const TStreamIni& settings) {
    FLoadedOptions = THtmlOptions::Read(settings);
    FIgnoreFirstEntry->setChecked(FLoadedOptions.IgnoreFirstEntry);
    FAutoOpen->setChecked(FLoadedOptions.AutoOpen);
    for (int index = 0; index < FieldCount; ++index)
        FFields[index]->setEditText(FLoadedOptions.*Fields[index].Option);
}

THtmlOptions TExportHTMLDlg::Options() const {
    THtmlOptions options{.IgnoreFirstEntry = FIgnoreFirstEntry->isChecked(), .AutoOpen = FAutoOpen->isChecked()};
    for (int index = 0; index < FieldCount; ++index)
        options.*Fields[index].Option = FFields[index]->currentText();
    return options;
}

void TExportHTMLDlg::done(int result) {
    SaveHistories();
    QDialog::done(result);
}

void TExportHTMLDlg::PickTemplate(THistoryBox& field) {
    const TProjectFolder& folder = FContext.Project.Folder;
    TFavOpenDialog dialog(this, "OpenTemplDlg");
    dialog.Filter = "Vorlagen|*.tmpl.htm;*.tmpl.php";
    dialog.FirstFavFolders = {folder.ProjectRoot()};
    dialog.FirstFavFoldersDisplay = {"Projektpfad"};
    dialog.LoadFromIni(TQivIni(FContext.IniName(), FContext.Paths.IniFormat), FileDialogSection);
    PresetOpenDialog(dialog, FindTemplate(field.currentText(), folder.ProjectRoot()).value_or(folder.ProjectRoot()));

    if (dialog.Execute()) {
        const QString& chosen = dialog.FileName;
        field.setEditText(ToNativePath(folder.Contains(chosen) ? folder.GetRelativPath(chosen) : chosen));
    }
    TQivIni ini(FContext.IniName(), FContext.Paths.IniFormat);
    dialog.SaveToIni(ini, FileDialogSection);
}

bool TExportHTMLDlg::CheckInput() {
    if (!CheckFolderField(*FFields[fiOutDir], Fields[fiOutDir].Caption))
        return false;

    THistoryBox& outFile = *FFields[fiOutFile];
    if (!outFile.currentText().isEmpty() && !HasFileExt(outFile.currentText()))
        outFile.setEditText(AppendFileExt(outFile.currentText(), ".htm", true));
    if (const TCheckResult name = CheckFileNameText(outFile.currentText(), Fields[fiOutFile].Caption); !name)
        return Refuse(outFile, name.ErrorMsg);

    for (const TField index : {fiTemplCat1, fiTemplCat2, fiTemplEntry}) {
        if (!FindTemplate(FFields[index]->currentText(), FContext.Project.Folder.ProjectRoot())) {
            return Refuse(*FFields[index],
                          Format("Bitte geben Sie im Feld \"%s\" eine existierende Datei an.", Fields[index].Caption));
        }
    }
    return true;
}

void TExportHTMLDlg::SaveHistories() const {
    TQivIni ini(FContext.IniName(), FContext.Paths.IniFormat);
    for (const THistoryBox* field : FFields)
        field->SaveToIni(ini);
}

void TExportHTMLDlg::Export() {
    if (!CheckInput())
        return;
    for (THistoryBox* field : FFields)
        field->Remember();
    SaveHistories();

    FUpload->setEnabled(false);
    try {
        const TWaitCursor waitCursor;
        const TProject& project = FContext.Project;
        FSite = ExportHtml(project.Tree, project.Fields, project.Folder.ProjectRoot(), Options());
    } catch (const Exception& error) {
        ShowError(error.Message());
        return;
    }
    FShow->setEnabled(true);
    FUpload->setEnabled(true);

    if (!FSite.Errors.isEmpty())
        MessageDlgWithList("Beim Erzeugen der Webseite sind folgende Fehler aufgetreten:", mtError, {mrOk},
                           FSite.Errors);
    if (FAutoOpen->isChecked())
        ShowTopPage();
}

void TExportHTMLDlg::ShowTopPage() const {
    const THtmlOptions options = Options();
    ExecuteInOwnFolder(CombinePath(options.OutDir, options.OutFile));
}

void TExportHTMLDlg::Upload() {
    TFTPUploadDlg dialog(FContext.IniName(), FContext.Paths.IniFormat, this);
    dialog.setWindowTitle("Dateien ins Internet übertragen");
    FSite.Files.Sort();
    for (const TStrStr& file : FSite.Files)
        dialog.AddFile(file.Key, file.Value, true);
    dialog.exec();
}
