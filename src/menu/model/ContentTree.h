#pragma once

#include "menu/model/ContentNode.h"
#include "toolkit/graphics/ImageList.h"

#include <QAbstractItemModel>

/// Where a node goes in relation to another. Without that other node it goes to the start or end of the top level.
enum TAttachMode { amInsertBefore, amInsertAfter, amAddChildFirst, amAddChildLast };

using TNodeList = QList<TContentNode*>;

/// The categories and entries of a project. It needs no view; TContentTreeView shows it.
class TContentTree : public QAbstractItemModel {
    Q_OBJECT

public:
    /// While one lives, the views hear of no change; afterwards they hear of all at once, and keep their selection.
    /// Put one around every loop that adds or moves nodes.
    class [[nodiscard]] TUpdate {
    public:
        explicit TUpdate(TContentTree& tree) : FTree(tree) { FTree.BeginUpdate(); }
        ~TUpdate() { FTree.EndUpdate(); }
        Q_DISABLE_COPY_MOVE(TUpdate)

    private:
        TContentTree& FTree;
    };

    using QAbstractItemModel::QAbstractItemModel;

    /// The ends of the tree order; null in an empty tree.
    TContentNode* First() const { return FRoot.Child(0); }
    TContentNode* Last() const { return FRoot.LastDescendant(); }
    TNodeList Nodes() const;
    /// Null stands for the top level.
    TNodeList ChildrenOf(const TContentNode* parent) const;
    int EntryCount() const { return FEntryCount; }
    int CategoryCount() const { return FCategoryCount; }

    TContentNode* Insert(TNodeData data, TContentNode* target = nullptr, TAttachMode mode = amAddChildLast);

    /// The nodes arrive one after the other, in the order given. One that would end up inside itself stays.
    void Move(const TNodeList& nodes, TContentNode* target, TAttachMode mode);
    void SwapWithNextSibling(TContentNode& node);

    /// With their children, which the list may name too.
    void Delete(const TNodeList& nodes);
    void Clear();

    /// Sorts every level by caption, without regard to case. Equal captions keep their order.
    void SortByCaption(Qt::SortOrder order);

    void SetExpanded(TContentNode& node, bool expanded);
    void SetAllExpanded(bool expanded);
    void NodeChanged(const TContentNode& node);

    /// The icons that the nodes' ImageIndex refers to.
    const TImageList& Images() const { return FImages; }
    void SetImages(const TImageList& images);

    /// Null and the invalid index stand for each other.
    static TContentNode* NodeAt(const QModelIndex& index);
    QModelIndex IndexOf(const TContentNode* node) const;

    using QObject::parent;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction | Qt::MoveAction; }

signals:
    /// Not raised during an update.
    void OnExpandedChanged(const TContentNode* node);
    /// A load from a project begins, and will read `steps` nodes.
    void OnLoadStart(qint64 steps);
    /// So many of its nodes have been read.
    void OnLoadProgress(qint64 position);

private:
    using TOwnedNodes = std::vector<std::unique_ptr<TContentNode>>;

    struct TPlace {
        TContentNode* Parent;
        int Index;
    };

    void BeginUpdate();
    void EndUpdate();
    const TContentNode& NodeOrRoot(const TContentNode* node) const { return node ? *node : FRoot; }
    TPlace PlaceAt(TContentNode* target, TAttachMode mode);
    static TOwnedNodes Detach(const TNodeList& nodes);
    void Count(const TContentNode& node, int step);

    TContentNode FRoot;
    int FEntryCount = 0;
    int FCategoryCount = 0;
    TImageList FImages;
    QList<QIcon> FIcons;
    int FUpdateDepth = 0;
    /// The views still point to these until the update ends.
    TOwnedNodes FDeleted;
};
