#include "translator/MainDlg.h"

#include "foundation/files/Execute.h"
#include "foundation/settings/SettingsFiles.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/widgets/SystemFont.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Format.h"
#include "translator/SettingsDlg.h"
#include "translator/TranslationEditor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr QSize NormalSize(900, 620);
constexpr QSize ToolIconSize(16, 16);
constexpr int SharePanelWidth = 120;

TGormPathList LoadPaths(const TRegMasterDlg& identity) {
    TGormPathList paths;
    paths.SubDirDocSettings = identity.SubDirDocSettings();
    paths.UseUserAppData();
    paths.LoadFromReg(identity.GetRegMainKey());
    return paths;
}

QLabel* CreateStartHint() {
    auto* hint = new QLabel("Beginnen Sie mit \"Neu\" eine Übersetzung, oder öffnen Sie eine Sprachdatei.");
    hint->setAlignment(Qt::AlignCenter);
    hint->setForegroundRole(QPalette::PlaceholderText);
    return hint;
}

} // namespace

TMainDlg::TMainDlg()
    : FPaths(LoadPaths(FInfoDlg)), FFileLS(InstallLanguageFiles(FPaths), FInfoDlg), FPages(new QStackedWidget),
      FEditor(new TTranslationEditor(FFileLS.TranslateList, FActions)) {
    FPages->addWidget(CreateStartHint());
    FPages->addWidget(FEditor);
    setCentralWidget(FPages);
    FClipboard.emplace(FActions, *this);

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ConnectDocument();
    SetFormSystemFont(*this);

    resize(NormalSize);
    auto* windowState = new TWndStateSaver(this);
    windowState->IniName = IniName();
    windowState->DefState = wsMaximized;
    FFileLS.LoadSettings(TQivIni(IniName()));
}

TMainDlg::~TMainDlg() {
    TQivIni ini(IniName());
    FFileLS.SaveSettings(ini);
}

void TMainDlg::Start() {
    ShowFile(false);
    show();
    FFileLS.FileOpenAtStart();
}

QString TMainDlg::IniName() const {
    return FPaths.CreateDirLocal({}, "Settings.ini");
}

void TMainDlg::CreateActions() {
    FActions.AddAll({
        {"acNew", "Neu", [this] { FFileLS.FileNew(); }, "document-new", "Ctrl+N"},
        {"acOpen", "Öffnen...", [this] { FFileLS.FileOpenDlg(); }, "document-open", "Ctrl+O"},
        {"acSave", "Speichern", [this] { FFileLS.FileSave(); }, "document-save", "Ctrl+S"},
        {"acSaveAs", "Speichern unter...", [this] { FFileLS.FileSaveAs(); }, "document-save-as"},
        {"acClose", "Schließen", [this] { FFileLS.FileClose(); }},
        {"acExit", "Beenden", [this] { close(); }},
        {"acOpenFolder", "Sprachordner öffnen...", [this] { ExploreFolder(FFileLS.TranslationsDir()); }, "folder"},
        {"acSettings", "Einstellungen...", [this] { EditLanguageNames(); }, "configure"},
        {"acAbout", "Info über...", [this] { FInfoDlg.Execute(); }, "help-about"},
    });
}

void TMainDlg::CreateMenus() {
    QMenu* file = menuBar()->addMenu("&Datei");
    FActions.AddTo(*file, {"acNew", "acOpen"});
    FFileLS.SetReOpenMenu(file->addMenu("Erneut öffnen"));
    FActions.AddTo(*file, {"-", "acSave", "acSaveAs", "acClose", "-", "acExit"});

    FActions.AddTo(*menuBar()->addMenu("&Bearbeiten"), {"acCopy", "acCut", "acPaste"});
    FActions.AddTo(*menuBar()->addMenu("&Eintrag"), {"acPost", "acCancel", "-", "acNext", "acNextError"});
    FActions.AddTo(*menuBar()->addMenu("E&xtras"), {"acOpenFolder", "acSettings", "-", "acAbout"});
}

void TMainDlg::CreateToolBar() {
    QToolBar* bar = addToolBar(QString());
    bar->setMovable(false);
    bar->setIconSize(ToolIconSize);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->toggleViewAction()->setVisible(false);
    FActions.AddTo(*bar, {"acNew", "acOpen", "acSave", "-", "acCopy", "acCut", "acPaste", "-", "acSettings"});

    auto* open = static_cast<QToolButton*>(bar->widgetForAction(FActions["acOpen"]));
    open->setMenu(new QMenu(open));
    open->setPopupMode(QToolButton::MenuButtonPopup);
    FFileLS.SetReOpenPopup(open->menu());
}

void TMainDlg::CreateStatusBar() {
    FTranslatedShare = new QLabel;
    FTranslatedShare->setObjectName("lTranslatedShare");
    FTranslatedShare->setMinimumWidth(SharePanelWidth);
    FMissingCount = new QLabel;
    FMissingCount->setObjectName("lMissingCount");
    statusBar()->addPermanentWidget(FTranslatedShare);
    statusBar()->addPermanentWidget(FMissingCount, 1);
}

void TMainDlg::ConnectDocument() {
    connect(&FFileLS, &TFileLoaderSaver::OnOpenChanged, this, &TMainDlg::ShowFile);
    connect(&FFileLS, &TFileLoaderSaver::OnFileNameChanged, this, [this] { FFileLS.SetAppTitle(this); });
    connect(&FFileLS, &TFileLoaderSaver::OnSavedChanged, this,
            [this] { FActions.SetEnabled({"acSave"}, !FFileLS.Saved()); });
    connect(&FFileLS, &TTranslationDocument::OnSaving, FEditor, &TTranslationEditor::Post);
    connect(FEditor, &TTranslationEditor::OnEdited, this, [this] { FFileLS.SetSaved(false); });
    connect(FEditor, &TTranslationEditor::OnPosted, this, &TMainDlg::ShowCounts);
}

void TMainDlg::ShowFile(bool isOpen) {
    FEditor->Reload();
    FPages->setCurrentIndex(isOpen ? FPages->indexOf(FEditor) : 0);
    FPages->currentWidget()->setFocus();
    FActions.SetEnabled({"acSaveAs", "acClose", "acNext", "acNextError", "acSettings"}, isOpen);
    FActions.SetEnabled({"acSave"}, !FFileLS.Saved());
    ShowCounts();
}

void TMainDlg::ShowCounts() {
    const int total = FFileLS.TranslateList.Count();
    const int missing = FFileLS.TranslateList.CountNotTranslated();
    FTranslatedShare->setText(total > 0 ? Format("%d%% übersetzt", MulDiv(total - missing, 100, total)) : QString());
    FMissingCount->setText(total > 0 ? Format("%d von %d Übersetzungen fehlen", missing, total) : QString());
}

void TMainDlg::EditLanguageNames() {
    if (TSettingsDlg(FFileLS.TranslateList, this).exec() != QDialog::Accepted)
        return;
    FFileLS.SetSaved(false);
    FEditor->ShowLanguageName();
}

void TMainDlg::closeEvent(QCloseEvent* event) {
    FEditor->Post();
    event->setAccepted(FFileLS.FileSaveAtExit());
}
