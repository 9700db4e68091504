#include "publishing/release/Release.h"

#include "platform/Desktop.h"
#include "project/EditorContext.h"
#include "publishing/burning/BurnCDDlg.h"
#include "publishing/burning/ProjectSizeDlg.h"
#include "publishing/drive/VirtDriveDlg.h"
#include "publishing/release/WeitergabeDlg.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <QAction>
#include <QApplication>

TRelease::TRelease(TEditorContext& context)
    : FContext(context), FDrive(context.Project.Folder, context.ProgramOptions) {
    context.Actions.AddAll({
        {"acWeitergabe", "Erzeugen und testen...", [this] { ShowReleaseDlg(); }, "run-build", "F9",
         "Projekt erzeugen und testen..."},
        {"acVirtualDrive", "Virtuelles Laufwerk verwalten...", [this] { ShowVirtDriveDlg(); }, "drive-optical"},
        {"acBurnCD", "CD brennen...", [this] { ShowBurnDlg(); }, "tools-media-optical-burn"},
        {"acProjectSize", "Projektgröße anzeigen...", [this] { ShowProjectSize(); }, "office-chart-pie"},
    });
    connect(&FDrive, &TVirtualDrive::OnChanged, this, &TRelease::OnVirtDriveChanged);
    connect(&context.Project, &TProject::OnLoaded, this, &TRelease::EnableActions);
    connect(&context.Project, &TProject::OnClosing, this, &TRelease::CloseReleaseDlg);
    connect(&context.Project, &TProject::OnClosed, this, &TRelease::EnableActions);
    EnableActions();
}

TRelease::~TRelease() = default;

bool TRelease::BringToFront() {
    if (!FDialog || !FDialog->isVisible())
        return false;
    ActivateWindow(*FDialog);
    return true;
}

void TRelease::EnableActions() {
    FContext.Actions.SetEnabled({"acWeitergabe", "acBurnCD", "acProjectSize"}, FContext.Project.IsOpen());
}

void TRelease::ShowReleaseDlg() {
    if (!FDialog) {
        FDialog = std::make_unique<TWeitergabeDlg>(FContext);
        connect(FDialog.get(), &TWeitergabeDlg::OnJumpToError, this, &TRelease::OnJumpToError);
    }
    emit FContext.OnNavigationStep(TWeitergabeDlg::NavigationStep);
    FDialog->show();
    BringToFront();
}

void TRelease::CloseReleaseDlg() {
    if (FDialog)
        FDialog->close();
}

void TRelease::ShowVirtDriveDlg() {
    TVirtDriveDlg(FContext, FDrive, QApplication::activeWindow()).exec();
}

void TRelease::ShowBurnDlg() {
    if (FContext.Project.MustCheckProject &&
        !Confirm(Format("Es wurden Änderungen am Projekt vorgenommen. Das Projekt muss vor dem Brennen erzeugt und "
                        "getestet werden. Die ist z.B. mit \"Projekt | %s\" möglich.\r\n\r\n"
                        "CD-Brennen trotzdem starten?",
                        FContext.Actions["acWeitergabe"]->text())))
        return;
    TBurnCDDlg(FContext.Project.Folder.ProjectRoot(), FContext.Paths, QApplication::activeWindow()).exec();
}

void TRelease::ShowProjectSize() {
    TProjectSizeDlg(FContext.Project.Folder.ProjectRoot(), FContext.IniName(), QApplication::activeWindow()).exec();
}
