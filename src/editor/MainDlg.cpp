#include "editor/MainDlg.h"

#include "designer/surface/StretchHandle.h"
#include "designer/tools/QivImageListEditor.h"
#include "editor/DeveloperPanel.h"
#include "editor/DocumentCommands.h"
#include "editor/EditRoutes.h"
#include "editor/ProgramCommands.h"
#include "editor/StartFrame.h"
#include "editor/StatusBar.h"
#include "editor/StoredPane.h"
#include "editor/Views.h"
#include "foundation/files/Execute.h"
#include "foundation/settings/AutorunPolicy.h"
#include "foundation/settings/WndStateSaver.h"
#include "foundation/text/Params.h"
#include "menu/model/ContentTreeView.h"
#include "platform/Drives.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>

namespace {

enum TView { StartView, EntriesView, DesignerView };

constexpr QSize DefaultSize(1260, 880);

/// The commands whose checked state is a setting.
constexpr struct {
    const char *Action, *Key;
    bool Default;
} StoredSwitches[] = {
    {"acFileChooser", "FileChooserShow", true},
    {"acHelpProp", "HelpPropShow", true},
    {"acShowDesigner", "ShowDesigner", false},
};
constexpr char NavigatorKey[] = "ShowNagigator";

} // namespace

TMainDlg::TMainDlg(TEditorContext& context) : FContext(context) {
    setObjectName("MainDlg");
    AddDocumentCommands(context);
    AddProgramCommands(context, *this);
    AddViewCommands();
    CreateViews();
    CreateStatusBar();
    FToolBars.emplace(context, *this);
    FMainMenu.emplace(context, *menuBar());
    ConnectCollaborators();
    LoadSettings();
    UpdateView();
}

TMainDlg::~TMainDlg() {
    // The collaborators let go of the project while they and their widgets still exist.
    FContext.Project.Close();
    delete FInspector;
}

void TMainDlg::AddViewCommands() {
    auto* views = new QActionGroup(this);
    views->addAction(
        FContext.Actions.Add({"acShowEditor", "Eintragseditor anzeigen", {}, "view-list-details", "F5", {}, true}));
    views->addAction(
        FContext.Actions.Add({"acShowDesigner", "Designer anzeigen", {}, "draw-freehand", "F6", {}, true}));
    FContext.Actions["acShowEditor"]->setChecked(true);
    connect(views, &QActionGroup::triggered, this, &TMainDlg::UpdateView);
}

void TMainDlg::CreateViews() {
    FViews = new QStackedWidget;
    FViews->insertWidget(StartView, CreateStartFrame(FContext));
    FViews->insertWidget(EntriesView, CreateEntriesView(FContext, FEntries));
    FViews->insertWidget(DesignerView, CreateDesignerView(*FSurface, *FInspector));
    setCentralWidget(FViews);
    addToolBar(Qt::BottomToolBarArea, CreateDeveloperPanel(FContext, *menuBar()));
}

void TMainDlg::CreateStatusBar() {
    auto* status = new TStatusBar;
    setStatusBar(status);
    connect(&FEntries, &TEntries::OnCountsChanged, status, &TStatusBar::SetCounts);
    connect(&FRelease, &TRelease::OnVirtDriveChanged, status, &TStatusBar::SetDrive);
    connect(FSurface, &TDesignSurface::OnStatusText, status, &TStatusBar::SetHint);
    connect(status, &TStatusBar::OnDriveRequested, this,
            [this] { ExploreFolder(FContext.Project.Folder.VirtualDriveRoot); });
}

void TMainDlg::ConnectCollaborators() {
    TFileLoaderSaver& document = FContext.Documents.FileLSJix;
    document.OnGetNewFileName = [this](TNewFileRequest& request) { return FOptions.AskNewProject(request); };
    connect(&document, &TFileLoaderSaver::OnFileNameChanged, this, [this, &document] { document.SetAppTitle(this); });
    connect(&FContext.Project, &TProject::OnLoaded, this, &TMainDlg::ProjectLoaded);
    connect(&FContext.Project, &TProject::OnClosed, this, &TMainDlg::UpdateView);

    FEditRouter.AddRoute(DesignRoute(*FSurface));
    FEditRouter.AddRoute(ContentTreeRoute(FEntries, FExchange));
    FEditRouter.AddRoute(PropertyRowRoute(*FInspector));

    connect(FSurface, &TDesignSurface::OnCloneEntries, this, [this] { FExchange.CloneSelection(); });
    connect(&FEntries, &TEntries::OnEditTreeIcons, this, [this] { EditTreeIcons(FContext); });
    connect(FInspector, &TInspector::OnProjectOptionRequested, this,
            [this](const QString& control) { FOptions.ShowProjectSettings(control); });
    connect(&FRelease, &TRelease::OnJumpToError, this, &TMainDlg::JumpToError);
}

void TMainDlg::LoadSettings() {
    const TQivIni ini(FContext.IniName());
    FFirstStart = ini.ReadBool("", "FirstStart", true);
    FContext.Documents.LoadFromIni(ini);
    FContext.Documents.FileLSJix.DoFileNameChanged();
    TStoredPane::LoadAll(*this, ini);
    for (const auto& stored : StoredSwitches)
        FContext.Actions[stored.Action]->setChecked(ini.ReadBool("", stored.Key, stored.Default));

    resize(DefaultSize.boundedTo(screen()->availableSize() * 0.92));
    auto* state = new TWndStateSaver(this);
    state->SavePosition = true;
    state->LoadWndState(FContext.Paths);
}

void TMainDlg::SaveSettings() const {
    TQivIni ini(FContext.IniName());
    ini.WriteBool("", "FirstStart", false);
    TStoredPane::SaveAll(*this, ini);
    for (const auto& stored : StoredSwitches)
        ini.WriteBool("", stored.Key, FContext.Actions[stored.Action]->isChecked());
    ini.WriteBool("", NavigatorKey, FContext.Actions["acNavigator"]->isChecked());
    FContext.Documents.SaveToIni(ini);
}

void TMainDlg::Start() {
    ProvideShippedFiles(FContext);
    // Windows would otherwise start the menu whenever its virtual drive appears.
    if (FFirstStart && HasAutorun())
        SetAutorunEnabled(dtFixed, false, false);
    else
        FContext.Actions["acNavigator"]->setChecked(TQivIni(FContext.IniName()).ReadBool("", NavigatorKey, true));

    TFileLoaderSaver& document = FContext.Documents.FileLSJix;
    if (HasParamValue("ImportDir"))
        ImportDirUnattended();
    else if (FileExists(ParamStr(1)))
        document.FileOpen(ExpandFileName(ParamStr(1)));
    else if (FContext.ProgramOptions.cbOpenLastOpened)
        document.ReOpenLast();

    if (isVisible())
        FOptions.CheckForUpdateAtStart();
}

void TMainDlg::ImportDirUnattended() {
    TFileLoaderSaver& document = FContext.Documents.FileLSJix;
    const QString fileName = GetParamValue("FileName");
    if (!FileExists(fileName)) {
        ShowError(Format("Die Datei \"%s\" konnte nicht geöffnet werden, da sie nicht existiert.", fileName));
        return;
    }
    if (!document.FileOpen(ExpandFileName(fileName)))
        return;
    FExchange.ImportDirFromCommandLine();
    if (!HasParam("SaveFile"))
        return;
    document.FileSave();
    if (HasParam("CloseProg"))
        close();
}

void TMainDlg::ProjectLoaded() {
    UpdateView();
    if (FFirstStart)
        FNavigator.Introduce();
}

void TMainDlg::UpdateView() {
    const TActionList& actions = FContext.Actions;
    const bool open = FContext.Project.IsOpen();
    const bool designer = actions["acShowDesigner"]->isChecked();
    FViews->setCurrentIndex(!open ? StartView : designer ? DesignerView : EntriesView);
    if (open)
        (designer ? static_cast<QWidget&>(FSurface->Handles()) : FEntries.TreeView()).setFocus();
    FToolBars->ShowFor(open, designer);
    FMainMenu->EnableFor(open, designer);

    actions.SetEnabled({"acShowEditor", "acShowDesigner", "acShowExplorer"}, open);
    actions.SetEnabled(
        {"acFileChooser", "acTreeCollapse", "acTreeExpand", "acSortTreeDown", "acSortTreeUp", "acAutoSpellCheck"},
        open && !designer);
    actions.SetEnabled({"acTabOrder", "acRaster", "acCtrlsLock", "acHelpProp", "acInsertFileText", "acInsertFileImage"},
                       open && designer);
    emit FContext.OnNavigationStep(-1);
}

void TMainDlg::JumpToError(const TJumpToError& target) {
    switch (target.AType) {
    case jteDesignerObj:
        FContext.Actions["acShowDesigner"]->trigger();
        FInspector->ShowRow(target.AObject.toString(), target.AProperty.toString());
        break;
    case jteNode:
        FContext.Actions["acShowEditor"]->trigger();
        if (TContentNode* node = TContentTree::NodeAt(target.AObject.toPersistentModelIndex()))
            FEntries.ShowNode(node, target.AProperty.toInt());
        break;
    case jteProjectProp:
        FOptions.ShowProjectSettings(target.AObject.toString(),
                                     target.AProperty.isValid() ? target.AProperty.toInt() : -1);
        break;
    case jteLangLink:
        FOptions.ShowLangLinkDlg(target.AObject.toString());
        break;
    case jteNone:
        break;
    }
}

void TMainDlg::closeEvent(QCloseEvent* event) {
    event->setAccepted(FContext.Documents.FileLSJix.FileSaveAtExit());
    if (event->isAccepted())
        SaveSettings();
}
