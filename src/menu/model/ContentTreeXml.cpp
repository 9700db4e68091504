#include "menu/model/ContentTreeStorage.h"

namespace {

void WriteNodeDetails(const TContentNode& node, TXmlNode element) {
    const TNodeData& data = node.Data;
    element.SetAttribute("Caption", data.Caption);
    element.SetBoolAttribute("Category", node.IsCategory());
    element.SetIntAttribute("ImageIndex", data.ImageIndex);
    if (node.Expanded())
        element.SetBoolAttribute("Expanded", true);

    // Readers go by position, so empty values and cells are written too.
    for (qsizetype i = 0; i < data.FieldsData.size(); ++i)
        element.Add("Field", i).SetText(data.FieldsData[i]);
    for (int row = 0; row < data.Script.Count() && data.Script.ColCount() > 0; ++row) {
        TXmlNode line = element.Add("Script", row);
        for (int col = 0; col < data.Script.ColCount(); ++col)
            line.Add("Op", col).SetText(data.Script.GetCell(col, row));
    }
}

void WriteContentNodes(const TContentNode* first, TXmlNode parent) {
    for (const TContentNode* node = first; node; node = node->NextSibling()) {
        const TXmlNode element = parent.Add("Node");
        WriteNodeDetails(*node, element);
        WriteContentNodes(node->Child(0), element);
    }
}

TNodeData ReadNodeData(TXmlNode element, const TNodeSchema& schema) {
    TNodeData data = schema.NewNodeData(element.BoolAttribute("Category") ? ntCategory : ntEntry,
                                        element.Attribute("Caption"), element.ChildTexts("Field"));
    if (const int imageIndex = element.IntAttribute("ImageIndex", -1); imageIndex >= 0)
        schema.SetNodeImageIndex(data, imageIndex);
    else
        schema.SetDefaultNodeImageIndex(data);

    for (const TXmlNode line : element.Children("Script"))
        data.Script.Add(line.ChildTexts("Op"));
    return data;
}

void ReadContentNodes(TXmlNode parentElement, TContentTree& tree, TContentNode* parent, const TNodeSchema& schema) {
    for (const TXmlNode element : parentElement.Children("Node")) {
        TContentNode* node = tree.Insert(ReadNodeData(element, schema), parent);
        if (node->IsCategory()) {
            tree.SetExpanded(*node, element.BoolAttribute("Expanded"));
            ReadContentNodes(element, tree, node, schema);
        }
    }
}

} // namespace

void SaveContentTree(const TContentTree& tree, TXmlNode parent, QAnyStringView path) {
    if (tree.First())
        WriteContentNodes(tree.First(), parent.Ensure(path));
}

void LoadContentTree(TXmlNode element, TContentTree& tree, const TNodeSchema& schema) {
    tree.Clear();
    const TContentTree::TUpdate update(tree);
    ReadContentNodes(element, tree, nullptr, schema);
}
