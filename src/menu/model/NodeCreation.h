#pragma once

#include "menu/model/ContentTree.h"

class TContentTreeView;
class TEditExtStr;
class TJixFieldList;

/// The indexes of the icons that new nodes get.
struct TDefaultNodeImages {
    int Category = 1;
    int Entry = 0;
};

/// What a project asks of all its nodes.
class TNodeSchema {
public:
    explicit TNodeSchema(const TJixFieldList& fields, TDefaultNodeImages defaults = {});

    /// Pads or cuts the values to one for each field. A number in the tree-icon field chooses the icon, and an empty
    /// caption becomes the default one. Throws when the tree-icon field has no place among the values.
    TNodeData NewNodeData(TNodeType type, const QString& caption, QStringList values) const;

    /// Both keep the tree-icon field, which counts from 1, in step.
    void SetNodeImageIndex(TNodeData& data, int index) const;
    void SetDefaultNodeImageIndex(TNodeData& data) const;

private:
    int DefaultImageOf(TNodeType type) const { return type == ntCategory ? FDefaults.Category : FDefaults.Entry; }

    int FFieldCount;
    int FTreeIconDataIdx;
    TDefaultNodeImages FDefaults;
};

/// A node to be made, and its place.
struct TNewNode {
    TNodeType Type = ntEntry;
    QString Caption;
    QStringList Values;
    TContentNode* Target = nullptr;
    TAttachMode Mode = amAddChildLast;
};

TContentNode* AddContentNode(TContentTree& tree, const TNodeSchema& schema, TNewNode node);

/// For the author's commands: it first ends a running edit. With a title input it also focuses the new node, with its
/// category expanded, and puts its caption into that input as a modified value.
TContentNode* AddContentNode(TContentTreeView& view, const TNodeSchema& schema, TNewNode node, TEditExtStr* editField);
