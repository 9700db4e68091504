#include "editor/DeveloperPanel.h"

#include "designer/inspector/PropertyHelpPages.h"
#include "designer/surface/ObjectCreator.h"
#include "foundation/files/Locations.h"
#include "foundation/text/MenuHelpPages.h"
#include "menu/controls/JixTree.h"
#include "menu/model/ContentTreeStorage.h"
#include "project/EditorContext.h"
#include "toolkit/xml/XmlDocument.h"

#include <QToolBar>

namespace {

void ShowEntriesInDesign(const TProject& project) {
    auto* object = qobject_cast<TJixTree*>(FindTreeObject(project.Design));
    if (!object)
        return;
    const TXmlDocument xml("Copy");
    SaveContentTree(project.Tree, xml.Root(), "Tree");
    object->Tree().SetImages(project.TreeIcons);
    LoadContentTree(xml.Root().Find("Tree"), object->Tree(), project.Schema());
}

} // namespace

QToolBar* CreateDeveloperPanel(TEditorContext& context, const QMenuBar& mainMenu) {
    auto* panel = new QToolBar;
    panel->addAction("Generate Help", [&mainMenu] {
        GenerateMenuHelpPages(mainMenu, AppFilePath("_Auto-Help-Main"));
        GeneratePropertyHelpPages();
    });
    panel->addAction("tree wysiwyg", [&] { ShowEntriesInDesign(context.Project); });
    panel->toggleViewAction()->setVisible(false);
    panel->hide();
    return panel;
}
