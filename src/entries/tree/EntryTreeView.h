#pragma once

#include "menu/model/ContentTreeView.h"

#include <optional>

class QMenu;
class TEditorContext;

/// A place in the tree, by a node and the relation to it.
struct TTreePlace {
    TContentNode* Target = nullptr;
    TAttachMode Mode = amInsertAfter;
};

/// The content tree as the author works on it: with several selected nodes, renaming in place, and dragging.
class TEntryTreeView : public TContentTreeView {
    Q_OBJECT

public:
    explicit TEntryTreeView(TEditorContext& context);

    /// One selected node alone counts only while some node has the focus.
    bool HasNodeSelection() const;
    /// The category that imports fill; null for the top level.
    TContentNode* ImportTargetNode() const;

    void EditNode(const TContentNode* node);
    /// Ends a running edit of a caption and drops what was typed.
    void CancelEditNode();

    /// Where a drop at this point of the viewport goes.
    TTreePlace DropPlaceAt(QPoint position) const;
    void MoveSelectionTo(TTreePlace place);

signals:
    /// The focus, the selection or the order of the nodes has changed.
    void OnChange();
    /// The author has given the node another caption.
    void OnEdited(TContentNode* node);
    /// With the path as a project stores it.
    void OnFileDropped(const QString& path, TTreePlace place);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool AcceptDrop(QDropEvent& event) const;
    void ShowDropPoint(std::optional<QPoint> point);
    void ExpandDropTarget(TContentNode* target);

    TEditorContext& FContext;
    QMenu* FPopTree = nullptr;
    std::optional<QPoint> FDropPoint;
};
