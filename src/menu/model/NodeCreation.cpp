#include "menu/model/NodeCreation.h"

#include "foundation/tables/ListIndex.h"
#include "menu/controls/EditExtStr.h"
#include "menu/model/ContentTreeView.h"
#include "menu/model/JixField.h"
#include "toolkit/text/Numbers.h"

#include <limits>

TNodeSchema::TNodeSchema(const TJixFieldList& fields, TDefaultNodeImages defaults)
    : FFieldCount(fields.Count()), FTreeIconDataIdx(fields.TreeIconFieldDataIdx()), FDefaults(defaults) {}

TNodeData TNodeSchema::NewNodeData(TNodeType type, const QString& caption, QStringList values) const {
    TNodeData data{.Caption = caption, .NodeType = type, .FieldsData = std::move(values)};
    if (caption.isEmpty())
        data.Caption = type == ntCategory ? "Neue Kategorie" : "Neuer Eintrag";
    data.FieldsData.resize(FFieldCount);

    const std::optional<int> number = TryStrToInt(data.FieldsData.value(FTreeIconDataIdx));
    const bool usable = number && *number > std::numeric_limits<int>::min();
    SetNodeImageIndex(data, usable ? *number - 1 : DefaultImageOf(type));
    return data;
}

void TNodeSchema::SetNodeImageIndex(TNodeData& data, int index) const {
    data.ImageIndex = index;
    if (FTreeIconDataIdx < 0)
        return;
    // A node of an older project has no value yet for the field that the conversion added.
    if (CheckedListIndex(FTreeIconDataIdx, FFieldCount) >= data.FieldsData.size())
        data.FieldsData.resize(FFieldCount);
    data.FieldsData[FTreeIconDataIdx] = QString::number(qint64(index) + 1);
}

void TNodeSchema::SetDefaultNodeImageIndex(TNodeData& data) const {
    SetNodeImageIndex(data, DefaultImageOf(data.NodeType));
}

TContentNode* AddContentNode(TContentTree& tree, const TNodeSchema& schema, TNewNode node) {
    return tree.Insert(schema.NewNodeData(node.Type, node.Caption, std::move(node.Values)), node.Target, node.Mode);
}

TContentNode* AddContentNode(TContentTreeView& view, const TNodeSchema& schema, TNewNode node, TEditExtStr* editField) {
    view.EndEditNode();
    TContentNode* added = AddContentNode(view.Tree(), schema, std::move(node));
    if (!editField)
        return added;
    if (TContentNode* parent = added->Parent())
        view.Tree().SetExpanded(*parent, true);
    view.FocusNode(added);
    editField->SetValue(added->Data.Caption);
    editField->Modified = true;
    return added;
}
