#include "menu/controls/TreeSelection.h"

#include <QSet>

#include <algorithm>

namespace {

/// Answers for each node at once, where the view would search all its ranges.
class TSelection {
public:
    explicit TSelection(const TContentTreeView& view) : Nodes(view.SelectedNodes()), FSet(Nodes.begin(), Nodes.end()) {}

    bool Has(const TContentNode* node) const { return FSet.contains(node); }
    bool IsUnselected(const TContentNode* node) const { return node && !Has(node); }

    /// The node is selected or lies below one that is.
    bool Covers(const TContentNode* node) const { return node && (Has(node) || Covers(node->Parent())); }

    TContentNode* NextUnselectedSibling(const TContentNode& node) const {
        TContentNode* sibling = node.NextSibling();
        while (Has(sibling))
            sibling = sibling->NextSibling();
        return sibling;
    }

    /// In tree order.
    TNodeList Nodes;

private:
    QSet<const TContentNode*> FSet;
};

using TSiblingOf = TContentNode* (TContentNode::*)() const;

bool CanMoveSelection(const TContentTreeView& view, TSiblingOf neighbour) {
    const TSelection selection(view);
    return std::ranges::any_of(selection.Nodes,
                               [&](const TContentNode* node) { return selection.IsUnselected((node->*neighbour)()); });
}

bool MoveSelection(TContentTreeView& view, bool up) {
    view.EndEditNode();
    TSelection selection(view);
    if (!up)
        std::ranges::reverse(selection.Nodes);

    // The nodes ahead have moved already, so a selected neighbour is one that could not.
    const TContentTree::TUpdate update(view.Tree());
    bool moved = false;
    for (TContentNode* node : std::as_const(selection.Nodes)) {
        TContentNode* neighbour = up ? node->PreviousSibling() : node->NextSibling();
        if (selection.IsUnselected(neighbour)) {
            view.Tree().SwapWithNextSibling(up ? *neighbour : *node);
            moved = true;
        }
    }
    return moved;
}

} // namespace

bool CanMoveSelectionUp(const TContentTreeView& view) {
    return CanMoveSelection(view, &TContentNode::PreviousSibling);
}

bool CanMoveSelectionDown(const TContentTreeView& view) {
    return CanMoveSelection(view, &TContentNode::NextSibling);
}

bool MoveSelectionUp(TContentTreeView& view) {
    return MoveSelection(view, true);
}

bool MoveSelectionDown(TContentTreeView& view) {
    return MoveSelection(view, false);
}

bool HasSelectedAncestor(const TContentTreeView& view, const TContentNode& node) {
    return TopmostSelectedAncestor(view, node) != nullptr;
}

TContentNode* TopmostSelectedAncestor(const TContentTreeView& view, const TContentNode& node) {
    TContentNode* topmost = nullptr;
    for (TContentNode* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent())
        if (view.IsSelected(ancestor))
            topmost = ancestor;
    return topmost;
}

TContentNode* NextUnselectedSibling(const TContentTreeView& view, const TContentNode& node) {
    return TSelection(view).NextUnselectedSibling(node);
}

TContentNode* NodeAfterSelection(const TContentTreeView& view, const TContentNode& node) {
    const TSelection selection(view);
    const TContentNode* topmost = TopmostSelectedAncestor(view, node);
    for (const TContentNode* from = topmost ? topmost : &node; from; from = from->Parent())
        if (TContentNode* next = selection.NextUnselectedSibling(*from))
            return next;
    return nullptr;
}

TContentNode* PrevUnselectedNode(const TContentTreeView& view, const TContentNode& node) {
    const TSelection selection(view);
    TContentNode* previous = node.Previous();
    while (selection.Covers(previous))
        previous = previous->Previous();
    return previous;
}

TSelectedCounts VTCountSelected(const TContentTreeView& view) {
    TSelectedCounts counts;
    for (const TContentNode* node : view.SelectedNodes())
        ++(node->ChildCount() > 0 ? counts.WithChilds : counts.WithoutChilds);
    return counts;
}
