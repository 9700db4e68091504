#pragma once

#include "foundation/tables/StringTable.h"

#include <memory>
#include <vector>

enum TNodeType { ntEntry, ntCategory };

/// What a node of the content tree holds.
struct TNodeData {
    QString Caption;
    /// The tree counts its nodes by this, so it stays as it was when the node was added.
    TNodeType NodeType = ntEntry;
    /// The field values, each at the DataIdx of its field.
    QStringList FieldsData;
    TStringTable Script;
    int ImageIndex = 0;
};

/// A category or entry in its place in a TContentTree. It keeps its address until it is deleted, also when it moves.
class TContentNode {
public:
    /// After changing caption or icon, tell the tree with NodeChanged.
    TNodeData Data;

    bool IsCategory() const { return Data.NodeType == ntCategory; }
    bool Expanded() const { return FExpanded; }

    /// The place among the siblings, and the number of ancestors.
    int Index() const { return FIndex; }
    int Level() const;
    int ChildCount() const { return static_cast<int>(FChildren.size()); }
    bool HasAncestor(const TContentNode* node) const;

    /// All of these give null where there is no such node; a node of the top level has no parent.
    TContentNode* Parent() const { return FParent && FParent->FParent ? FParent : nullptr; }
    TContentNode* Child(int index) const;
    TContentNode* NextSibling() const { return FParent->Child(FIndex + 1); }
    TContentNode* PreviousSibling() const { return FParent->Child(FIndex - 1); }
    TContentNode* LastDescendant() const;

    /// In tree order: each node before its children, collapsed ones included.
    TContentNode* Next() const;
    TContentNode* Previous() const;

private:
    friend class TContentTree;

    void Renumber(int from, int to);

    /// The tree's hidden root for the top level.
    TContentNode* FParent = nullptr;
    std::vector<std::unique_ptr<TContentNode>> FChildren;
    int FIndex = 0;
    bool FExpanded = false;
};
