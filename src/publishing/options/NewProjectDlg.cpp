#include "publishing/options/NewProjectDlg.h"

#include "designer/tools/ToolButtons.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/PathText.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "foundation/widgets/SystemFont.h"
#include "publishing/DialogParts.h"
#include "publishing/HistoryBox.h"
#include "publishing/Inputs.h"
#include "publishing/options/NewFileTmpl.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr int HelpContext = 205;
constexpr QSize DefaultSize(680, 580);
constexpr int HistoryLength = 10;
constexpr int MaxNameLength = 255;
constexpr char FolderHistory[] = "MRU\\NewProjectPath";
constexpr char FileHistory[] = "MRU\\NewProjectFile";
constexpr char TemplateSection[] = "NewProject";
constexpr char FolderCaption[] = "Projektpfad";
constexpr char FileCaption[] = "Projektdatei";

THistoryBox* NameBox(const QString& name, const QString& history, std::function<bool(QChar)> acceptsKey) {
    auto* box = new THistoryBox(name, history, HistoryLength);
    box->lineEdit()->setMaxLength(MaxNameLength);
    InstallKeyFilter(*box, std::move(acceptsKey));
    return box;
}

void ExplainProjectFolder() {
    ShowInfo("Das Lumid muss in einem bestimmten Pfad erstellt werden, dem \"Projektpfad\". Dieser Projektpfad stellt "
             "auch den Wurzelordner der zu erstellenden CD da. Natürlich können Sie innerhalb des Projektpfades "
             "Unterordner erstellen. In dieser Ordnerstruktur müssen sich alle Dateien, Dokumente und Programme "
             "befinden, die Sie mit dem Lumid benutzen möchten.\r\n\r\nDas Design kann jederzeit im Hauptmenü unter "
             "\"Projekt | Designer anzeigen\" geändert werden.");
}

} // namespace

TNewProjectDlg::TNewProjectDlg(const QString& templatesDir, const QString& fileExt, QWidget* parent)
    : QDialog(parent), FFolder(NameBox("cbProjectDir", FolderHistory, FilterPathKey)),
      FFile(NameBox("cbProjectFile", FileHistory, [](QChar key) { return FilterFileNameKey(key); })),
      FTemplates(new TFrmNewFileTmpl) {
    setWindowTitle("Neues Projekt");
    SetHelpContext(*this, HelpContext);
    FTemplates->TemplatesDir = templatesDir;
    FTemplates->FileExt = fileExt;
    connect(FTemplates, &TFrmNewFileTmpl::OnTemplateDblClick, this, &TNewProjectDlg::accept);

    auto* names = new QFormLayout;
    names->addRow(FolderCaption, CreateFolderRow());
    names->addRow(FileCaption, FFile);
    QDialogButtonBox* buttons = CreateOkCancel(*this, Qt::Horizontal);
    AddHelpButton(*buttons);
    setLayout(Column({names, new QLabel("Vorlage"), FTemplates, buttons}));
    SetFormSystemFont(*this);
    resize(DefaultSize);
}

QLayout* TNewProjectDlg::CreateFolderRow() {
    auto* explain = Named("lProjectDirInfo", new QLabel("<a href=\"#\">Was ist das?</a>"));
    connect(explain, &QLabel::linkActivated, this, ExplainProjectFolder);
    return Row({WithFolderPicker(FFolder), explain});
}

void TNewProjectDlg::LoadFromIni(const TCustomIniFile& ini, const QString& firstFolder) {
    FFolder->LoadFromIni(ini, true, firstFolder);
    FFile->LoadFromIni(ini, false);
    FTemplates->Init(ini, TemplateSection);
    (FFolder->currentText().isEmpty() ? FFolder : FFile)->setFocus();
}

void TNewProjectDlg::SaveToIni(TCustomIniFile& ini) {
    for (THistoryBox* box : {FFolder, FFile}) {
        box->Remember();
        box->SaveToIni(ini);
    }
    FTemplates->SaveToIni(ini, TemplateSection);
}

QString TNewProjectDlg::FileName() const {
    return CombinePath(FFolder->currentText(), FFile->currentText());
}

QString TNewProjectDlg::TemplateFile() const {
    return FTemplates->TemplateFile();
}

void TNewProjectDlg::accept() {
    const QString folder = FFolder->currentText();
    const QString declined =
        Format("Projekt konnte nicht erstellt werden! Der Projektpfad \"%s\" existiert nicht.", folder);
    if (!CheckFolderName(folder, FolderCaption, declined, true) || !CheckFileName())
        return;
    if (!FileExists(FileName()) ||
        Confirm(Format("Die Datei \"%s\" existiert bereits! Überschreiben?", FileName()), mtWarning))
        QDialog::accept();
}

bool TNewProjectDlg::CheckFileName() {
    const QString name = AppendFileExt(Trim(FFile->currentText()), FTemplates->FileExt);
    const bool onlyExtension = name.size() <= FTemplates->FileExt.size() + 1;
    FFile->setEditText(onlyExtension ? QString() : name);
    const TCheckResult result = CheckFileNameText(FFile->currentText(), FileCaption);
    return result || Refuse(*FFile, result.ErrorMsg);
}
