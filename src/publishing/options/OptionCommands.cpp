#include "publishing/options/OptionCommands.h"

#include "foundation/files/Locations.h"
#include "foundation/files/PathText.h"
#include "platform/Desktop.h"
#include "project/EditorContext.h"
#include "project/Languages.h"
#include "publishing/options/LangLinkDlg.h"
#include "publishing/options/NewProjectDlg.h"
#include "publishing/options/OptioProgDlg.h"
#include "publishing/options/OptioProjectDlg.h"
#include "publishing/update/QivOnlineUpdate.h"

#include <QApplication>

namespace {

constexpr char SettingsSection[] = "Settings";
constexpr char LastPageKey[] = "OptioProjectPage";
constexpr int OptionsStep = 1;

} // namespace

TOptionCommands::TOptionCommands(TEditorContext& context) : FContext(context) {
    context.Actions.AddAll({
        {"acProjektOpt", "Projekt-Einstellungen...", [this] { ShowProjectSettings(); }, "document-properties"},
        {"acLangLink", "Sprachen festlegen...", [this] { ShowLangLinkDlg(); }, "languages"},
        {"acEinst", "Programm-Einstellungen...", [this] { ShowProgramOptions(); }, "configure"},
        {"acOnlineUpdate", "Nach neuer Version suchen...", [this] { CheckForUpdate(true); }, "view-refresh"},
    });
    const auto enable = [&context] {
        context.Actions.SetEnabled({"acProjektOpt", "acLangLink"}, context.Project.IsOpen());
    };
    connect(&context.Project, &TProject::OnLoaded, this, enable);
    connect(&context.Project, &TProject::OnClosed, this, enable);
    enable();
}

void TOptionCommands::ShowProjectSettings(const QString& control, int row) {
    const int lastPage = TQivIni(FContext.IniName()).ReadInteger(SettingsSection, LastPageKey, 0);
    TOptioProjectDlg dialog(FContext, QApplication::activeWindow());
    emit FContext.OnNavigationStep(OptionsStep);
    dialog.Execute(lastPage, control, row);
    emit FContext.OnNavigationStep(-1);
    TQivIni(FContext.IniName()).WriteInteger(SettingsSection, LastPageKey, dialog.ActivePage());
}

void TOptionCommands::ShowLangLinkDlg(const QString& code) {
    TProject& project = FContext.Project;
    TLangLinkDlg dialog(FContext.Paths, project.LngFiles, QApplication::activeWindow());
    dialog.SetDontLangLink(project.ProjectSettings.ReadBool(DontLangLinkKey, false));
    dialog.SetFilter(code);
    if (dialog.exec() != QDialog::Accepted)
        return;
    project.ProjectSettings.WriteBool(DontLangLinkKey, dialog.DontLangLink());
    project.LngFiles = dialog.LngFiles();
    project.SetNotSaved();
}

void TOptionCommands::ShowProgramOptions() {
    TOptioProgDlg dialog(FContext.ProgramOptions, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    FContext.ProgramOptions = dialog.Options();
    TQivIni ini(FContext.IniName());
    FContext.ProgramOptions.Write(ini);
}

void TOptionCommands::CheckForUpdateAtStart() {
    CheckForUpdate(false);
}

void TOptionCommands::CheckForUpdate(bool showAlways) {
    TQivOnlineUpdate(FContext.RegMaster).Execute(showAlways);
}

bool TOptionCommands::AskNewProject(TNewFileRequest& request) {
    TNewProjectDlg dialog(AppFilePath("Vorlagen"), FContext.Documents.FileLSJix.ExtensionWithoutPoint(),
                          QApplication::activeWindow());
    dialog.LoadFromIni(TQivIni(FContext.IniName()), CombinePath(FContext.Paths.GetShellPath("%PERSONAL%"), "Lumids"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // When a question and its dialog close in one go, the window manager may leave no window with the keyboard.
    if (QWidget* editor = dialog.parentWidget())
        ActivateWindow(*editor);
    request = {.NewFileName = dialog.FileName(), .TemplateFile = dialog.TemplateFile(), .SaveNewFile = true};
    TQivIni ini(FContext.IniName());
    dialog.SaveToIni(ini);
    return true;
}
