#pragma once

#include "components/choosers/QivOpenDlg.h"
#include "components/colors/QivColorDlg.h"
#include "foundation/identity/RegMasterDlg.h"
#include "foundation/settings/GormPathList.h"
#include "menu/viewers/ViewImgDlg.h"
#include "project/ProgramOptions.h"
#include "project/Project.h"
#include "project/ProjectDocuments.h"
#include "toolkit/ui/ActionList.h"

#include <optional>
/// The editor's names and version.
struct TEditorIdentity : TRegMasterDlg {
    TEditorIdentity();
};

/// What every collaborator of the editor's main window gets. None of them knows that window: they share the project,
/// add their commands to the list, and signal whatever they need from a collaborator above them.
class TEditorContext : public QObject {
    Q_OBJECT

public:
    /// Finds the settings folder and reads the program options.
    TEditorContext();

    QString IniName() const { return Paths.IniName(); }
    /// The author's own copy of the examples.
    QString ExamplesDir() const;

    /// These let the author choose a file in OpenDlg or OpenPicDlg, and give it in the form that a project stores.
    /// The folder of `current`, a stored value too, is offered as a favourite. The caller marks the project unsaved.
    std::optional<QString> ChooseProjectFile(const QString& filter, const QString& current = {});
    std::optional<QString> ChooseProjectPicture(const QString& current = {});
    /// The same in a copy of one of the two.
    std::optional<QString> Choose(TQivOpenDlg& dialog, const QString& current) const;

    /// Makes the project folder the dialog's only fixed favourite, and where it starts the first time.
    void OfferProjectFolder(TQivOpenDlg& dialog) const;

    TEditorIdentity RegMaster;
    TGormPathList Paths;
    TProgramOptions ProgramOptions;
    TActionList Actions;
    TProject Project;
    TProjectDocuments Documents{*this};

    // The shared dialogs; none has a window until it runs. For several files or another check, use a copy.
    TQivOpenDlg OpenDlg;
    TQivOpenDlg OpenPicDlg;
    /// The two accept a file from outside the project folder only as a copy in it. Off, they take it as it is.
    bool AllowCopyFileToProjectRoot = true;
    TQivColorDlg ColorDlg;
    TViewImgDlg ViewImgDlg;

signals:
    /// The author is at this step of the navigator, from 1 to 5; -1 is the step of the view that is showing.
    void OnNavigationStep(int step);

private:
    void SetUpDialogs();
    void SetUpOpenDlg(TQivOpenDlg& dialog, const QString& section);
};
