#include "packer/ProjectSource.h"

#include "menu/model/MenuProject.h"
#include "menu/model/NodeCreation.h"
#include "menu/model/ProjectWriter.h"
#include "menu/model/RvfString.h"
#include "packer/Ingredients.h"
#include "packer/ObjectSource.h"
#include "toolkit/io/Files.h"
#include "toolkit/xml/XmlDocument.h"

namespace {

/// The description of a project, with the files that it refers to.
class TProjectSource {
public:
    explicit TProjectSource(const QString& folder) : FFolder(folder + u'/') {
        FXml.Load(ReadFileBytes(FFolder + "project.xml"));
        const TXmlNode root = FXml.Root();
        Project.ProjectID = root.Attribute("ID");
        ReadSettings(root.Find("Settings"), Project.ProjectSettings);
        ReadSettings(root.Find("DesignSettings"), Project.DesignSettings);
        Project.Menus.LoadFromXML(root.Find("Menus"));
        Project.Fields.LoadFromXML(root.Find("Fields"));
        for (int i = 0; i < Project.Fields.Count(); ++i)
            Project.Fields.GetItem(i)->DataIdx = i;
        for (const QString& icon : root.Find("TreeIcons").ChildTexts("Icon"))
            Project.TreeIcons.Add(LoadPicture(FFolder + icon).Image());
        ReadNodes(root.Find("ContentTree"), nullptr);
        PageObjects = ReadObjectSource(FFolder + "objects.txt");
    }

    TMenuProject Project;
    TContentTree Tree;
    QByteArray PageObjects;

private:
    QString ValueOf(TXmlNode element) const {
        const QString text = element.Text();
        return text.startsWith(u'@') ? ToRVFString(RvfFromHtml(FFolder + text.mid(1))) : text;
    }

    void ReadSettings(TXmlNode parent, TStreamIni& settings) const {
        for (const TXmlNode element : parent.Children())
            settings.WriteString(element.Name(), ValueOf(element));
    }

    static bool IsNode(TXmlNode element) { return element.Name() == "Category" || element.Name() == "Entry"; }

    void ReadNodes(TXmlNode parentElement, TContentNode* parent) {
        for (const TXmlNode element : parentElement.Children()) {
            if (!IsNode(element))
                continue;
            const TNewNode data{.Type = element.Name() == "Category" ? ntCategory : ntEntry,
                                .Caption = element.Find("Titel").Text(),
                                .Values = FieldValuesOf(element),
                                .Target = parent};
            TContentNode* node = AddContentNode(Tree, TNodeSchema(Project.Fields), data);
            Tree.SetExpanded(*node, element.BoolAttribute("Expanded"));
            ReadNodes(element, node);
        }
    }

    QStringList FieldValuesOf(TXmlNode node) const {
        QStringList values(Project.Fields.Count());
        for (const TXmlNode element : node.Children()) {
            if (const int index = Project.Fields.IndexOfName(element.Name()); index >= 0)
                values[index] = ValueOf(element);
            else if (!IsNode(element))
                throw EReadError("there is no field " + element.Name());
        }
        return values;
    }

    const QString FFolder;
    TXmlDocument FXml;
};

} // namespace

void PackProject(const QString& folder, const QString& fileName) {
    TProjectSource source(folder);
    SaveProjectFile(fileName, source.Project, source.Tree, source.PageObjects);
}

void PackDesign(const QString& folder, const QString& fileName) {
    TProjectSource source(folder);
    SaveDesignFile(fileName, source.Project.DesignSettings, source.PageObjects);
}
