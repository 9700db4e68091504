#pragma once

#include "foundation/identity/RegMasterDlg.h"
#include "foundation/settings/GormPathList.h"
#include "project/ProgramOptions.h"
#include "project/Project.h"
#include "toolkit/ui/ActionList.h"

/// What every collaborator of the editor's main window gets. None of them knows that window: they share the project,
/// add their commands to the list, and signal whatever they need from a collaborator above them.
struct TEditorContext {
    /// Sets up the editor's identity and settings folder, and reads the program options.
    TEditorContext();

    QString IniName() const { return Paths.IniName(); }

    TRegMasterDlg RegMaster;
    TGormPathList Paths;
    TProgramOptions ProgramOptions;
    TActionList Actions;
    TProject Project;
};
