#pragma once

#include "menu/model/ContentTree.h"

#include <QTreeView>

/// Shows a content tree, speaks of nodes in place of indexes, and keeps what is expanded in step with the tree.
/// It starts out for reading; the editor turns on editing, dragging and multiple selection.
class TContentTreeView : public QTreeView {
    Q_OBJECT

public:
    /// The tree has to outlive every use of the view.
    explicit TContentTreeView(TContentTree& tree, QWidget* parent = nullptr);

    TContentTree& Tree() const { return FTree; }

    TContentNode* FocusedNode() const { return TContentTree::NodeAt(currentIndex()); }
    TContentNode* NodeAt(QPoint position) const { return TContentTree::NodeAt(indexAt(position)); }

    /// Makes the node the focused and only selected one, and brings it into view. Null leaves none.
    void FocusNode(const TContentNode* node);

    /// In tree order.
    TNodeList SelectedNodes() const;
    int SelectedCount() const;
    bool IsSelected(const TContentNode* node) const;

    /// Selects exactly the nodes that pass the test, and leaves the focus where it is.
    void SelectWhere(const std::function<bool(const TContentNode&)>& test);

    /// Ends a running edit of a caption and keeps what was typed.
    void EndEditNode();

private:
    void ShowExpansion(const TContentNode* node);
    void ShowAllExpansions();

    TContentTree& FTree;
};
