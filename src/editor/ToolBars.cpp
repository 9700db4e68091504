#include "editor/ToolBars.h"

#include "components/toolbar/ToolBarSaver.h"
#include "project/EditorContext.h"
#include "toolkit/ui/Icons.h"

#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

/// A toolbar as it is shipped. Its name ends the names of its saver and of its command.
struct TToolBars::TLayout {
    const char* Name;
    const char* Title;
    const char* CommandName;
    const char* CommandCaption;
    /// "-" is a separator.
    const char* Buttons;
};

namespace {

constexpr QSize IconSize(20, 20);

constexpr std::pair<const char*, const char*> DropDowns[] = {
    {"acNewLabel", "acNewLabel acNewLabelURL"},
    {"acNewBtn", "acNewBtn acNewBtnStd acNewBtnFlat acNewBtnHover acNewBtnImg"},
    {"acRaster", "acRasterKeins acRasterStandard acRasterUser"},
};

/// Null when the toolbar has no button for the action.
QMenu* AddDropDown(QToolBar& bar, QAction* action) {
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
    if (!button)
        return nullptr;
    auto* menu = new QMenu(&bar);
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

} // namespace

TToolBars::TToolBars(TEditorContext& context, QMainWindow& window) : FContext(context) {
    // The layouts are stored under the name of their savers' owner.
    setObjectName("MainDlg");
    window.setIconSize(IconSize);
    Create({"Project", "Haupt", "acSetToolBarProject", "Projekt-Symbolleiste...",
            "acNew acOpen acSave acSaveAs - acCut acCopy acPaste acClone acUndo - acShowEditor acShowDesigner - "
            "acShowFelderEdit acShowPtWnd - acVirtualDrive acWeitergabe - acScreenShot acIcoMaker acAviMaker - "
            "acProjektOpt acLangLink - acDesOptions acEinst - acAbout"},
           window);
    window.addToolBarBreak();
    FToolBarJix = Create({"Jix", "Einträge", "acSetToolBarJix", "Eintragseditor-Symbolleiste...",
                          "acKatNew acKatSubNew - acEntryNew acEntrySubNew - acDel acCancel - acRenameKat - "
                          "acEntryUp acEntryDown - acFirst acPrev acNext acLast - acFileChooser acTreeExpand "
                          "acTreeCollapse - acAutoSpellCheck - acSortTreeUp acSortTreeDown - acCopyEntryValues "
                          "acEntryProperties"},
                         window);
    FToolBarDes = Create({"Des", "Designer", "acSetToolBarDes", "Designer-Symbolleiste...",
                          "acNewLabel acNewBtn acNewPnl acNewImg acNewMemo acNewWeb acNewPages acNewTree acNewLst "
                          "acNewCbx - acCtrlDel - acTabOrder - acCtrlsLock acRaster - acCtrlTop acCtrlBack - "
                          "acAlignLeft acAlignRight acAlignTop acAlignBottom - acAlignCenterHorz acAlignCenterVert "
                          "acAlignCenterHorzCtrl acAlignCenterVertCtrl - acAlignDistanceHorz acAlignDistanceVert - "
                          "acDesFileNew acDesFileOpen acDesFileSave acDesFileSaveAs"},
                         window);
}

QToolBar* TToolBars::Create(const TLayout& layout, QMainWindow& window) {
    TActionList& actions = FContext.Actions;
    QToolBar* bar = window.addToolBar(layout.Title);
    bar->setObjectName(QString("ToolBar") + layout.Name);
    bar->setMovable(false);
    bar->toggleViewAction()->setVisible(false);
    actions.AddTo(*bar, QString(layout.Buttons).split(u' '));

    for (const auto& [name, choices] : DropDowns) {
        if (QMenu* menu = AddDropDown(*bar, actions[name]))
            actions.AddTo(*menu, QString(choices).split(u' '));
    }
    if (QMenu* recentFiles = AddDropDown(*bar, actions["acOpen"]))
        FContext.Documents.FileLSJix.SetReOpenPopup(recentFiles);

    auto* saver = new TToolBarSaver(QString("ToolBarSaver") + layout.Name, bar, this);
    saver->IniName = FContext.IniName();
    saver->SeparatorIcon = Icon("insert-horizontal-rule");
    saver->AddActions(*bar);
    saver->UpdateToolBar();
    actions.Add({layout.CommandName, layout.CommandCaption, [saver] { saver->Execute(); }});
    return bar;
}

void TToolBars::ShowFor(bool projectOpen, bool designerShown) {
    FToolBarJix->setVisible(projectOpen && !designerShown);
    FToolBarDes->setVisible(projectOpen && designerShown);
}
