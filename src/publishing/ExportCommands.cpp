#include "publishing/ExportCommands.h"

#include "foundation/widgets/HelpSystem.h"
#include "project/EditorContext.h"
#include "publishing/containers/CryptDlg.h"
#include "publishing/html/ExportHTMLDlg.h"

#include <QAction>
#include <QApplication>

namespace {

constexpr int CryptHelpContext = 222;

void CryptFiles() {
    TCryptDlg wizard(QApplication::activeWindow());
    SetHelpContext(wizard, CryptHelpContext);
    wizard.exec();
}

} // namespace

TExportCommands::TExportCommands(TEditorContext& context) : FContext(context) {
    context.Actions.Add({"acCryptFiles", "Dateien verschlüsseln...", CryptFiles, "object-locked"});
    QAction* exportHTML =
        context.Actions.Add({"acExportHTML", "Als Webseite exportieren...", [this] { ExportHTML(); }, "globe"});

    const auto followProject = [this, exportHTML] { exportHTML->setEnabled(FContext.Project.IsOpen()); };
    connect(&context.Project, &TProject::OnLoaded, this, followProject);
    connect(&context.Project, &TProject::OnClosed, this, followProject);
    followProject();
}

void TExportCommands::ExportHTML() {
    TProject& project = FContext.Project;
    emit project.OnBeforeSave();
    TExportHTMLDlg dialog(FContext, QApplication::activeWindow());
    dialog.LoadFromStreamIni(project.ProjectSettings);
    dialog.exec();
    if (dialog.SettingsChanged()) {
        dialog.SaveToStreamIni(project.ProjectSettings);
        project.SetNotSaved();
    }
}
