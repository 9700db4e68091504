#include "entries/import/ImportDirDlg.h"

#include "components/choosers/FileList.h"
#include "entries/widgets/DialogParts.h"
#include "entries/widgets/FolderTree.h"
#include "foundation/settings/IniLists.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/GripSplitter.h"
#include "foundation/widgets/HelpSystem.h"
#include "menu/model/ContentTreeView.h"
#include "project/Defaults.h"
#include "project/EditorContext.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QFormLayout>

namespace {

/// A check box, which is named after its key in the settings.
struct TSwitch {
    const char* Key;
    const char* Caption;
    bool TDirImportOptions::*Option;
    bool Default;
};

constexpr TSwitch Switches[] = {
    {"UseSubDirs", "Unterverzeichnisse importieren", &TDirImportOptions::UseSubDirs, true},
    {"CreateCat", "Pro Verzeichnis eine Kategorie erstellen", &TDirImportOptions::CreateCat, true},
    {"RemoveExt", "Dateiendung entfernen", &TDirImportOptions::RemoveExt, true},
    {"FilePathInCat", "Dateiname mit relativem Pfad auch bei Kategorien", &TDirImportOptions::FilePathInCat, false},
};

constexpr char Section[] = "ImportDir";
constexpr char RecentSection[] = "MRU\\ImpDirExts";
constexpr char ChooserWidthKey[] = "FileChooserWidth";
constexpr int DefaultChooserWidth = 170;
constexpr int MaxRecent = 8;
constexpr int HelpContext = 217;
constexpr QSize MinimumSize(600, 320);
constexpr QSize DefaultSize(600, 420);

bool HoldsFileName(TJixFieldType type) {
    return type != cftLogic && type != cftMemo;
}

} // namespace

TImportDirDlg::TImportDirDlg(TEditorContext& context, TContentTreeView& view)
    : QDialog(view.window()), FContext(context), FView(view), FSplitter(new TGripSplitter),
      FFolders(new TFolderTree(context.Project.Folder.ProjectRoot())), FFiles(new TFileList(true)),
      FFieldFile(CreateFieldCombo("cbFieldFile", context.Project.Fields, TitleFieldName, HoldsFileName)),
      FFieldFilePath(CreateFieldCombo("cbFieldFilePath", context.Project.Fields, "PfadDatei", HoldsFileName)),
      FExtensions(CreateHistoryCombo("cbExtensions")) {
    setWindowTitle("Ordner und Dateien importieren");
    SetHelpContext(*this, HelpContext);
    const TQivIni ini(context.IniName());
    CreateChooser(ini);

    auto* page = new QVBoxLayout(this);
    page->addWidget(CreateNote(Format("Dateien im Projektpfad \"%s\"", context.Project.Folder.ProjectRoot())));
    page->addWidget(CreateNote("Wenn Sie andere Dateien importieren möchten, kopieren Sie diese Dateien in den "
                               "Projektpfad."));
    page->addWidget(FSplitter, 1);
    page->addLayout(CreateOptions(ini));
    page->addWidget(CreateDialogButtons(*this));
    setMinimumSize(MinimumSize.expandedTo(page->minimumSize()));
    resize(DefaultSize);
    (new TWndStateSaver(this))->SetIniNameAndFormat(context.Paths);
}

void TImportDirDlg::CreateChooser(const TCustomIniFile& ini) {
    FFolders->setObjectName("jstFileChooser");
    FFiles->setObjectName("slFiles");
    FFiles->SetMultiSelect(true);
    FFiles->SetPath(FFolders->Folder());
    connect(FFolders, &TFolderTree::OnFolderChanged, FFiles, [this] { FFiles->SetPath(FFolders->Folder()); });
    connect(FFiles, &TFileList::OnDblClick, this, [this] { FFolders->EnterFolder(SelectedNames().value(0)); });

    FSplitter->addWidget(FFolders);
    FSplitter->addWidget(FFiles);
    FSplitter->setChildrenCollapsible(false);
    FSplitter->setStretchFactor(1, 1);
    FSplitter->setSizes({ini.ReadInteger(Section, ChooserWidthKey, DefaultChooserWidth), 1});
}

QLayout* TImportDirDlg::CreateOptions(const TCustomIniFile& ini) {
    ReadIniComboHistory(*FExtensions, ini, RecentSection, true, "*.*");
    auto* boxes = new QGridLayout;
    for (const TSwitch& option : Switches) {
        QCheckBox* box = CreateCheckBox(QString("cb") + option.Key, option.Caption);
        box->setChecked(ini.ReadBool(Section, option.Key, option.Default));
        boxes->addWidget(box, boxes->count() / 2, boxes->count() % 2);
        FSwitches += box;
    }

    auto* form = new QFormLayout;
    form->addRow("Dateiname einlesen in Feld", FFieldFile);
    form->addRow("Dateiname mit relativem Pfad einlesen in Feld", FFieldFilePath);
    form->addRow("Dateien mit diesen Endungen einlesen", FExtensions);
    form->addRow(boxes);
    return form;
}

QStringList TImportDirDlg::SelectedNames() const {
    QStringList names = FFiles->SelectedPaths();
    std::ranges::transform(names, names.begin(), ExtractFileName);
    return names;
}

TDirImportOptions TImportDirDlg::Options() const {
    TDirImportOptions options{ChosenField(*FFieldFile), ChosenField(*FFieldFilePath), FExtensions->currentText()};
    for (int i = 0; i < FSwitches.size(); ++i)
        options.*Switches[i].Option = FSwitches[i]->isChecked();
    return options;
}

void TImportDirDlg::accept() {
    try {
        Import();
        AddComboTextToHistory(*FExtensions, MaxRecent);
        QDialog::accept();
    } catch (const Exception& error) {
        ShowError(error.Message());
    }
}

void TImportDirDlg::Import() {
    const QStringList names = SelectedNames();
    if (names.isEmpty())
        throw Exception("Es konnte nichts importiert werden. Bitte wählen Sie oben rechts mindestens einen Ordner "
                        "oder eine Datei aus.");
    const TWaitCursor hourglass;
    TNodeBatch batch(FContext.Project, &FView);
    ImportDirItems(batch, FFolders->Folder(), names, FView.FocusedNode(), Options());
}

void TImportDirDlg::done(int result) {
    TQivIni ini(FContext.IniName());
    WriteIniComboHistory(*FExtensions, ini, RecentSection);
    for (int i = 0; i < FSwitches.size(); ++i)
        ini.WriteBool(Section, Switches[i].Key, FSwitches[i]->isChecked());
    ini.WriteInteger(Section, ChooserWidthKey, FFolders->width());
    QDialog::done(result);
}
