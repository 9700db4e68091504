#include "editor/ProgramCommands.h"

#include "components/texteditor/RVEditDlg.h"
#include "designer/tools/AviMakerDlg.h"
#include "designer/tools/IcoConvDlg.h"
#include "designer/tools/ScreenShotDlg.h"
#include "foundation/files/Execute.h"
#include "foundation/widgets/HelpSystem.h"
#include "project/EditorContext.h"

namespace {

void ShowTextEditor(const TEditorContext& context, QWidget& window) {
    TRVEditDlg editor(&window);
    editor.IniName = context.IniName();
    editor.DictDir = context.Paths.DictDir();
    editor.ShowDlgBtns = false;
    editor.Execute(nullptr, nullptr, {}, clWhite);
}

} // namespace

void AddProgramCommands(TEditorContext& context, QWidget& window) {
    context.Actions.AddAll({
        {"acScreenShot", "Bildschirmfoto einfangen...",
         [&] { TScreenShotDlg(context.IniName(), context.Paths.IniFormat, &window).exec(); }, "camera-photo"},
        {"acIcoMaker", "Icon erstellen...", [&] { TIcoConvDlg(&window).exec(); }, "view-list-icons"},
        {"acAviMaker", "AVI-Video erstellen...", [&] { TAviMakerDlg(context.Paths, &window).exec(); }, "camera-video"},
        {"acTexteditor", "Texteditor...", [&] { ShowTextEditor(context, window); }, "document-edit"},
        {"acShowExplorer", "Projektpfad im Explorer öffnen...",
         [&] { ExploreFolder(context.Project.Folder.ProjectRoot()); }, "document-open-folder"},
        {"acHelp", "Hilfe", [] { ProgramHelp().ShowContents(); }, "help-contents", nullptr, "Hilfe anzeigen"},
        {"acWish", "Wünsche/Feedback...", [&] { context.RegMaster.ShowWishDlg(); }},
        {"acAbout", "Info über...", [&] { context.RegMaster.ShowAboutDlg(); }, "help-about"},
        {"acAppExit", "Beenden", [&] { window.close(); }, "application-exit", "Ctrl+Q", "Programm beenden"},
    });
}
