#include "menu/model/ContentTreeView.h"

#include <QAbstractItemDelegate>
#include <QSet>

TContentTreeView::TContentTreeView(TContentTree& tree, QWidget* parent) : QTreeView(parent), FTree(tree) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setModel(&tree);
    ShowAllExpansions();

    connect(&tree, &TContentTree::layoutChanged, this, &TContentTreeView::ShowAllExpansions);
    connect(&tree, &TContentTree::OnExpandedChanged, this, &TContentTreeView::ShowExpansion);
    connect(this, &QTreeView::expanded, &tree,
            [&tree](const QModelIndex& index) { tree.SetExpanded(*TContentTree::NodeAt(index), true); });
    connect(this, &QTreeView::collapsed, &tree,
            [&tree](const QModelIndex& index) { tree.SetExpanded(*TContentTree::NodeAt(index), false); });
}

void TContentTreeView::FocusNode(const TContentNode* node) {
    const QPersistentModelIndex index = FTree.IndexOf(node);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    if (index.isValid())
        scrollTo(index);
}

TNodeList TContentTreeView::SelectedNodes() const {
    QSet<TContentNode*> selected;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        selected += TContentTree::NodeAt(index);
    if (selected.size() <= 1)
        return selected.values();

    TNodeList nodes;
    for (TContentNode* node = FTree.First(); node && nodes.size() < selected.size(); node = node->Next()) {
        if (selected.contains(node))
            nodes += node;
    }
    return nodes;
}

int TContentTreeView::SelectedCount() const {
    int count = 0;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        count += range.isValid() ? range.height() : 0;
    return count;
}

bool TContentTreeView::IsSelected(const TContentNode* node) const {
    return selectionModel()->isSelected(FTree.IndexOf(node));
}

void TContentTreeView::SelectWhere(const std::function<bool(const TContentNode&)>& test) {
    // One range for each run of siblings, since the selection model is slow with many.
    QItemSelection selection;
    for (const TContentNode* node = FTree.First(); node; node = node->Next()) {
        if (!test(*node) || (node->PreviousSibling() && test(*node->PreviousSibling())))
            continue;
        const TContentNode* last = node;
        while (last->NextSibling() && test(*last->NextSibling()))
            last = last->NextSibling();
        selection.select(FTree.IndexOf(node), FTree.IndexOf(last));
    }
    clearSelection();
    selectionModel()->select(selection, QItemSelectionModel::Select);
}

void TContentTreeView::EndEditNode() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TContentTreeView::ShowExpansion(const TContentNode* node) {
    const QModelIndex index = FTree.IndexOf(node);
    if (isExpanded(index) != node->Expanded())
        setExpanded(index, node->Expanded());
}

void TContentTreeView::ShowAllExpansions() {
    // With a layout pending, expanding only takes a note. The signals are for what the user does.
    scheduleDelayedItemsLayout();
    const QSignalBlocker quiet(this);
    // Lists of siblings let the processor fetch many nodes at once, where Next() waits for each.
    for (TNodeList parents{nullptr}; !parents.isEmpty();) {
        for (TContentNode* node : FTree.ChildrenOf(parents.takeLast())) {
            if (node->IsCategory() || node->ChildCount() > 0) {
                ShowExpansion(node);
                parents += node;
            }
        }
    }
}
