#pragma once

#include "designer/inspector/Inspector.h"
#include "designer/surface/DesignSurface.h"
#include "editor/EditRouter.h"
#include "editor/HelpKey.h"
#include "editor/MainMenu.h"
#include "editor/Navigator.h"
#include "editor/RestoreCaller.h"
#include "editor/ToolBars.h"
#include "entries/Entries.h"
#include "entries/EntryExchange.h"
#include "project/EditorContext.h"
#include "publishing/ExportCommands.h"
#include "publishing/options/OptionCommands.h"
#include "publishing/release/Release.h"

#include <QMainWindow>

#include <optional>

class QStackedWidget;

/// The editor's window. It creates the collaborators, lays their widgets out and connects their signals.
class TMainDlg : public QMainWindow {
    Q_OBJECT

public:
    /// The context has to outlive the window.
    explicit TMainDlg(TEditorContext& context);
    ~TMainDlg() override;

    /// Follows the command line, once the window is showing.
    void Start();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AddViewCommands();
    void CreateViews();
    void CreateStatusBar();
    void ConnectCollaborators();
    void LoadSettings();
    void SaveSettings() const;

    void ProjectLoaded();
    void UpdateView();
    void JumpToError(const TJumpToError& target);
    void ImportDirUnattended();

    TEditorContext& FContext;
    TEntries FEntries{FContext};
    TEntryExchange FExchange{FContext, FEntries};
    /// These two belong to the designer's view.
    TDesignSurface* FSurface = new TDesignSurface(FContext);
    TInspector* FInspector = new TInspector(FContext, *FSurface);
    TOptionCommands FOptions{FContext};
    TRelease FRelease{FContext};
    TRestoreCaller FRestoreCaller{FContext.Project, *this, FRelease};
    TExportCommands FExports{FContext};
    TEditRouter FEditRouter{FContext.Actions, *this};
    TNavigator FNavigator{FContext, *this};
    THelpKey FHelpKey;
    std::optional<TToolBars> FToolBars;
    std::optional<TMainMenu> FMainMenu;
    QStackedWidget* FViews = nullptr;
    bool FFirstStart = false;
};
