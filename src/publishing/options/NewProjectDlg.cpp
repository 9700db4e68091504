#include "publishing/options/NewProjectDlg.h"

#include "designer/tools/ToolButtons.h"
#include "foundation/files/EntryChecks.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/IniLists.h"
#include "foundation/widgets/HelpSystem.h"
#include "foundation/widgets/KeyFilters.h"
#include "foundation/widgets/SystemFont.h"
#include "publishing/options/Layouts.h"
#include "publishing/options/NewFileTmpl.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QToolButton>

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

QComboBox* HistoryBox(const QString& name, std::function<bool(QChar)> acceptsKey) {
    auto* box = Named(name, new QComboBox);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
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
    : QDialog(parent), FFolder(HistoryBox("cbProjectDir", FilterPathKey)),
      FFile(HistoryBox("cbProjectFile", [](QChar key) { return FilterFileNameKey(key); })),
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
    auto* browse = Named("btnProjectDir", new QToolButton);
    browse->setText("...");
    connect(browse, &QToolButton::clicked, this, &TNewProjectDlg::ChooseFolder);
    auto* explain = Named("lProjectDirInfo", new QLabel("<a href=\"#\">Was ist das?</a>"));
    connect(explain, &QLabel::linkActivated, this, ExplainProjectFolder);
    return Row({FFolder, browse, explain});
}

void TNewProjectDlg::LoadFromIni(const TCustomIniFile& ini, const QString& firstFolder) {
    ReadIniComboHistory(*FFolder, ini, FolderHistory, true, firstFolder);
    ReadIniComboHistory(*FFile, ini, FileHistory, false);
    FTemplates->Init(ini, TemplateSection);
    (FFolder->currentText().isEmpty() ? FFolder : FFile)->setFocus();
}

void TNewProjectDlg::SaveToIni(TCustomIniFile& ini) {
    for (QComboBox* box : {FFolder, FFile}) {
        AddComboTextToHistory(*box, HistoryLength);
        WriteIniComboHistory(*box, ini, box == FFolder ? FolderHistory : FileHistory);
    }
    FTemplates->SaveToIni(ini, TemplateSection);
}

QString TNewProjectDlg::FileName() const {
    return CombinePath(FFolder->currentText(), FFile->currentText());
}

QString TNewProjectDlg::TemplateFile() const {
    return FTemplates->TemplateFile();
}

void TNewProjectDlg::ChooseFolder() {
    TFolderDialog dialog(this);
    dialog.FileName = FFolder->currentText();
    if (dialog.Execute())
        FFolder->setEditText(dialog.FileName);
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
    if (!result) {
        ShowError(result.ErrorMsg);
        FFile->setFocus();
    }
    return result.Valid;
}
