#include "publishing/options/LangLinkDlg.h"

#include "components/lists/ListViewSorter.h"
#include "designer/tools/ToolButtons.h"
#include "foundation/files/Execute.h"
#include "foundation/files/FileDialogs.h"
#include "foundation/files/Locations.h"
#include "foundation/files/PathText.h"
#include "foundation/settings/GormPathList.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/system/Languages.h"
#include "foundation/widgets/HelpSystem.h"
#include "platform/Paths.h"
#include "project/Languages.h"
#include "publishing/DialogParts.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/FileDialog.h"
#include "toolkit/ui/MessageDlg.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTreeWidget>

namespace {

enum TColumn { CodeColumn, NameColumn, FileColumn };

constexpr int HelpContext = 230;
constexpr QSize DefaultSize(700, 540);
constexpr int NameColumnWidth = 260;
constexpr char MappingFilter[] = "Konfigurationsdatei (*.ini)|*.ini";

/// It is installed beside the editor; failing that, the search path may have it.
void StartTranslator(const QStringList& arguments = {}) {
    const QString name = "VantreloTRA";
    QString program = QStandardPaths::findExecutable(name, {AppFolder()});
    if (program.isEmpty())
        program = QStandardPaths::findExecutable(name);
    if (program.isEmpty())
        program = AppFilePath(name);
    ExecuteFile({.FileName = program, .Arguments = arguments, .Directory = ExtractFilePath(program)});
}

} // namespace

TLangLinkDlg::TLangLinkDlg(const TGormPathList& paths, TStringStrList lngFiles, QWidget* parent)
    : QDialog(parent), FPaths(paths), FLngFiles(std::move(lngFiles)),
      FDontLangLink(Named("cbDontLangLink",
                          new QCheckBox("Die Sprachen werden durch eine andere Lumid-Projektdatei festgelegt"))),
      FFilter(Named("eFilter", new QLineEdit)), FList(Named("lvLng", new QTreeWidget)),
      FSorter(new TListViewSorter(FList)), FFileLabel(Named("lLngFile", new QLabel)),
      FFile(Named("eLngFile", new QLineEdit)), FChoose(SmallButton("btnLngFile", "...", [this] { ChooseLngFile(); })),
      FPost(Button(
          "btnPost", "Speichern", [this] { StorePending(); }, "document-save")),
      FDiscard(Button(
          "btnDiscard", "Verwerfen", [this] { Discard(); }, "edit-undo")) {
    setWindowTitle("Sprachen festlegen");
    SetHelpContext(*this, HelpContext);
    FillLanguageList(FLngNames);
    SetUpList();

    QWidget* editPart = CreateEditPart();
    QDialogButtonBox* buttons = CreateOkCancel(*this, Qt::Horizontal);
    AddHelpButton(*buttons);
    setLayout(Column({
        FDontLangLink,
        Row({FFilter, Button("btnTranslator", "Sprachen erstellen/öffnen...", [] { StartTranslator(); })}),
        FList,
        editPart,
        buttons,
    }));
    layout()->setMenuBar(CreateMenu());
    EnableWith(FDontLangLink, {FFilter, FList, editPart}, false);
    resize(DefaultSize);
    (new TWndStateSaver(this))->SetIniNameAndFormat(paths);
    Fill();
    FFilter->setFocus();
}

bool TLangLinkDlg::DontLangLink() const {
    return FDontLangLink->isChecked();
}

void TLangLinkDlg::SetDontLangLink(bool dont) {
    FDontLangLink->setChecked(dont);
}

void TLangLinkDlg::SetFilter(const QString& text) {
    FFilter->setText(text);
}

void TLangLinkDlg::accept() {
    StorePending();
    QDialog::accept();
}

void TLangLinkDlg::reject() {
    if (!(FChanged || FPending) || Confirm("Fenster schließen und Änderungen verwerfen?"))
        QDialog::reject();
}

QMenuBar* TLangLinkDlg::CreateMenu() {
    auto* bar = new QMenuBar(this);
    QMenu* extras = bar->addMenu("Extras");
    extras->addAction(Icon("document-open"), "Datei öffnen...", this, &TLangLinkDlg::OpenMapping);
    extras->addAction(Icon("document-save-as"), "Datei speichern...", this, &TLangLinkDlg::SaveMapping);
    extras->addAction(Icon("folder"), "Sprachordner öffnen...", this,
                      [this] { ExploreFolder(FPaths.TranslationsDir()); });
    extras->addAction("Als Vorgabe für alle neuen Projekte...", this, &TLangLinkDlg::SaveAsDefault);
    return bar;
}

void TLangLinkDlg::SetUpList() {
    FFilter->setPlaceholderText("Suchen");
    FFilter->setClearButtonEnabled(true);
    connect(FFilter, &QLineEdit::textChanged, this, [this] {
        StorePending();
        Fill();
    });
    FList->setHeaderLabels({"Sprachcode", "Sprache", "Sprachdatei"});
    FList->setColumnWidth(NameColumn, NameColumnWidth);
    FList->setRootIsDecorated(false);
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FSorter->SetToggleDirection(true);
    connect(FList, &QTreeWidget::itemSelectionChanged, this, &TLangLinkDlg::SelectionChanged);
}

QWidget* TLangLinkDlg::CreateEditPart() {
    QPushButton* edit = Button(
        "btnEditLngFile", "Datei bearbeiten...", [this] { EditLngFile(); }, "document-edit");
    edit->setEnabled(false);
    connect(FFile, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        edit->setEnabled(!text.isEmpty());
        SetPending(true);
    });
    auto* part = new QWidget;
    part->setLayout(Column({FFileLabel, Row({FFile, FChoose, edit, FPost, FDiscard})}));
    part->layout()->setContentsMargins({});
    return part;
}

void TLangLinkDlg::Fill() {
    SetPending(false);
    FList->clear();
    FSorter->RemoveSortColImg();
    for (const auto& [code, file] : FLngFiles) {
        const QStringList cells = {code, FLngNames.GetValueDef(code, {}), file};
        if (!cells.filter(FFilter->text(), Qt::CaseInsensitive).isEmpty())
            new QTreeWidgetItem(FList, cells);
    }
    ShowSelection();
}

void TLangLinkDlg::SelectionChanged() {
    StorePending();
    ShowSelection();
}

void TLangLinkDlg::ShowSelection() {
    FEditedRows = FList->selectedItems();
    const QTreeWidgetItem* row =
        FEditedRows.contains(FList->currentItem()) ? FList->currentItem() : FEditedRows.value(0);
    FFile->setText(row ? row->text(FileColumn) : QString());
    FFile->setEnabled(row);
    FChoose->setEnabled(row);
    SetPending(false);
    if (FEditedRows.size() > 1)
        FFileLabel->setText(Format("Sprachdatei für %d Sprachen", FEditedRows.size()));
    else
        FFileLabel->setText(row ? Format("Sprachdatei für %s", row->text(NameColumn)) : "Sprachdatei");
}

void TLangLinkDlg::SetPending(bool pending) {
    FPending = pending;
    FPost->setEnabled(pending);
    FDiscard->setEnabled(pending);
}

void TLangLinkDlg::StorePending() {
    if (!FPending)
        return;
    for (QTreeWidgetItem* row : std::as_const(FEditedRows)) {
        FLngFiles.SetValue(row->text(CodeColumn), FFile->text());
        row->setText(FileColumn, FFile->text());
    }
    FChanged = true;
    SetPending(false);
}

void TLangLinkDlg::Discard() {
    if (Confirm("Alle Änderungen am aktuellen Eintrag verwerfen?"))
        ShowSelection();
}

void TLangLinkDlg::ChooseLngFile() {
    const QString folder = FPaths.TranslationsDir();
    TOpenDialog dialog(this);
    dialog.Filter = "Vantrelo Translator Dateien (*.tra)|*.tra";
    PresetOpenDialog(dialog, CombinePath(folder, FFile->text()));
    if (!dialog.Execute())
        return;
    if (SameFolder(ExtractFilePath(dialog.FileName), folder)) {
        FFile->setText(ExtractFileName(dialog.FileName));
        // The field may have shown this name already, for only one of several rows.
        SetPending(true);
    } else if (Confirm(Format("Die Sprachdatei konnte nicht zugewiesen werden. Die Sprachdatei muss sich im "
                              "Sprachdateien-Ordner \"%s\" befinden. Diesen Ordner jetzt öffnen?",
                              folder),
                       mtError)) {
        ExploreFolder(folder);
    }
}

void TLangLinkDlg::EditLngFile() {
    const QString file = CombinePath(FPaths.TranslationsDir(), FFile->text());
    if (FileExists(file))
        StartTranslator({ResolvePath(file)});
    else
        ShowError(Format("Die Datei \"%s\" existiert nicht.", file));
}

void TLangLinkDlg::OpenMapping() {
    TOpenDialog dialog(this);
    dialog.Filter = MappingFilter;
    if (!dialog.Execute())
        return;
    FLngFiles = LanguageIniLoadFromFile(dialog.FileName);
    AddDefLngFiles(FLngFiles, false);
    FChanged = true;
    Fill();
}

void TLangLinkDlg::SaveMapping() {
    TSaveDialog dialog(this);
    dialog.Filter = MappingFilter;
    dialog.DefaultExt = "ini";
    if (!dialog.Execute())
        return;
    StorePending();
    LanguageIniSaveToFile(dialog.FileName, FLngFiles);
}

void TLangLinkDlg::SaveAsDefault() {
    if (!Confirm("Aktuelle Sprachzuweisungen als Vorgabe für alle neuen Projekte verwenden?"))
        return;
    StorePending();
    LanguageIniSaveToFile(FPaths.IniName(), FLngFiles);
}
