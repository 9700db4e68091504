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

/// The nodes that ReadContentNodes will read: nothing below an entry counts.
qint64 CountContentNodes(TXmlNode parentElement) {
    qint64 count = 0;
    for (const TXmlNode element : parentElement.Children("Node"))
        count += 1 + (element.BoolAttribute("Category") ? CountContentNodes(element) : 0);
    return count;
}

/// One load of nodes, which counts them as they arrive.
class TContentNodeReader {
public:
    TContentNodeReader(TContentTree& tree, const TNodeSchema& schema) : FTree(tree), FSchema(schema) {}

    void ReadContentNodes(TXmlNode parentElement, TContentNode* parent) {
        for (const TXmlNode element : parentElement.Children("Node")) {
            TContentNode* node = FTree.Insert(ReadNodeData(element, FSchema), parent);
            emit FTree.OnLoadProgress(++FRead);
            if (node->IsCategory()) {
                FTree.SetExpanded(*node, element.BoolAttribute("Expanded"));
                ReadContentNodes(element, node);
            }
        }
    }

private:
    TContentTree& FTree;
    const TNodeSchema& FSchema;
    qint64 FRead = 0;
};

} // namespace

void SaveContentTree(const TContentTree& tree, TXmlNode parent, QAnyStringView path) {
    if (tree.First())
        WriteContentNodes(tree.First(), parent.Ensure(path));
}

void LoadContentTree(TXmlNode element, TContentTree& tree, const TNodeSchema& schema) {
    tree.Clear();
    const TContentTree::TUpdate update(tree);
    emit tree.OnLoadStart(CountContentNodes(element));
    TContentNodeReader(tree, schema).ReadContentNodes(element, nullptr);
}
