#include "editor/MainMenu.h"

#include "project/EditorContext.h"

#include <QMenuBar>

namespace {

/// A sub-menu, or a run of action names in which "-" is a separator.
struct TMenuPart {
    TMenuPart(const char* names) : Text(names) {}
    TMenuPart(const char* caption, std::vector<TMenuPart> parts) : Text(caption), Parts(std::move(parts)) {}

    QString Text;
    std::vector<TMenuPart> Parts;
};

TMenuPart Menu(const char* caption, std::initializer_list<TMenuPart> parts) {
    return TMenuPart(caption, parts);
}

template <typename TParent>
QMenu* Build(TParent& parent, const TMenuPart& layout, const TActionList& actions) {
    QMenu* menu = parent.addMenu(layout.Text);
    for (const TMenuPart& part : layout.Parts) {
        if (part.Parts.empty())
            actions.AddTo(*menu, part.Text.split(u' '));
        else
            Build(*menu, part, actions);
    }
    return menu;
}

// clang-format off
const TMenuPart ProjectMenu = Menu("&Projekt", {
    "acNew acOpen acSave acSaveAs acCloseFile -",
    Menu("Import/Export", {"acImportDir acImportEntries acImport acImportWqt - acExportEntries acExportHTML"}),
    "- acShowEditor acShowDesigner acNavigator - acShowExplorer acProjectSize",
    "- acVirtualDrive acWeitergabe acBurnCD - acAppExit",
});

const TMenuPart EditMenu = Menu("&Bearbeiten", {
    "acUndo acRedo - acCut acCopy acPaste acClone acSelectAll - acInsertFileImage acInsertFileText - acFileSize",
});

const TMenuPart EntryEditorMenu = Menu("Ein&tragseditor", {
    "acFileChooser acTreeExpand acTreeCollapse - acSelEntries acSelCats - acAutoSpellCheck",
    "- acSortTreeUp acSortTreeDown - acShowFelderEdit",
});

const TMenuPart EntryMenu = Menu("&Eintrag", {
    "acKatNew acKatSubNew acEntryNew acEntrySubNew - acDel acCancel - acRenameKat - acEntryUp acEntryDown",
    "- acFirst acPrev acNext acLast - acCopyEntryValues acEntryProperties",
});

const TMenuPart DesignerMenu = Menu("&Designer", {
    "acDesFileNew acDesFileOpen acDesFileSave acDesFileSaveAs - acCtrlsLock",
    Menu("Raster", {"acRasterKeins acRasterStandard acRasterUser"}),
    "- acTabOrder acShowPtWnd",
});

const TMenuPart ObjectMenu = Menu("&Objekt", {
    Menu("Neu", {
        Menu("Text", {"acNewLabel acNewLabelURL"}),
        Menu("Schalter", {"acNewBtn acNewBtnStd acNewBtnFlat acNewBtnHover acNewBtnImg"}),
        "acNewPnl acNewImg acNewMemo acNewWeb acNewPages acNewTree acNewLst acNewCbx",
    }),
    "acCtrlDel -",
    Menu("Ausrichten", {
        "acAlignLeft acAlignRight acAlignTop acAlignBottom",
        "- acAlignCenterHorz acAlignCenterVert acAlignCenterHorzCtrl acAlignCenterVertCtrl",
        "- acAlignDistanceHorz acAlignDistanceVert",
    }),
    "acCtrlTop acCtrlBack",
});

const TMenuPart ExtrasMenu = Menu("E&xtras", {
    "acHelp acHelpProp - acScreenShot acIcoMaker acAviMaker acCryptFiles acTexteditor",
    "- acProjektOpt acLangLink - acDesOptions acEinst",
    Menu("Symbolleisten anpassen", {"acSetToolBarProject acSetToolBarJix acSetToolBarDes"}),
    "- acOnlineUpdate acWish acAbout",
});
// clang-format on

} // namespace

TMainMenu::TMainMenu(TEditorContext& context, QMenuBar& bar) {
    const TActionList& actions = context.Actions;
    QMenu* project = Build(bar, ProjectMenu, actions);
    Build(bar, EditMenu, actions);
    FMenJix = Build(bar, EntryEditorMenu, actions);
    FMenEntry = Build(bar, EntryMenu, actions);
    FMenDes = Build(bar, DesignerMenu, actions);
    FMenObj = Build(bar, ObjectMenu, actions);
    Build(bar, ExtrasMenu, actions);

    auto* recentFiles = new QMenu("&Erneut öffnen", project);
    project->insertMenu(actions["acSave"], recentFiles);
    context.Documents.FileLSJix.SetReOpenMenu(recentFiles);
}

void TMainMenu::EnableFor(bool projectOpen, bool designerShown) {
    // A disabled menu also silences the shortcuts of its actions.
    FMenJix->menuAction()->setEnabled(projectOpen);
    FMenDes->menuAction()->setEnabled(projectOpen);
    FMenEntry->menuAction()->setEnabled(projectOpen && !designerShown);
    FMenObj->menuAction()->setEnabled(projectOpen && designerShown);
}
