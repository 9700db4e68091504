#include "menu/model/ContentTree.h"

#include "toolkit/text/Text.h"

#include <QSet>

TNodeList TContentTree::Nodes() const {
    TNodeList nodes;
    nodes.reserve(FEntryCount + FCategoryCount);
    for (TContentNode* node = First(); node; node = node->Next())
        nodes += node;
    return nodes;
}

TNodeList TContentTree::ChildrenOf(const TContentNode* parent) const {
    TNodeList children;
    for (const auto& child : NodeOrRoot(parent).FChildren)
        children += child.get();
    return children;
}

TContentNode* TContentTree::Insert(TNodeData data, TContentNode* target, TAttachMode mode) {
    const auto [parent, row] = PlaceAt(target, mode);
    if (FUpdateDepth == 0)
        beginInsertRows(IndexOf(parent), row, row);
    TContentNode& node = **parent->FChildren.insert(parent->FChildren.begin() + row, std::make_unique<TContentNode>());
    node.Data = std::move(data);
    parent->Renumber(row, parent->ChildCount());
    Count(node, 1);
    if (FUpdateDepth == 0)
        endInsertRows();
    return &node;
}

void TContentTree::Move(const TNodeList& nodes, TContentNode* target, TAttachMode mode) {
    TPlace place = PlaceAt(target, mode);
    TNodeList movable = nodes;
    movable.removeIf([&](const TContentNode* node) { return node == place.Parent || place.Parent->HasAncestor(node); });
    place.Index -= std::ranges::count_if(
        movable, [&](const TContentNode* node) { return node->FParent == place.Parent && node->FIndex < place.Index; });

    const TUpdate update(*this);
    TOwnedNodes moved = Detach(movable);
    TOwnedNodes& siblings = place.Parent->FChildren;
    siblings.insert(siblings.begin() + place.Index, std::move_iterator(moved.begin()), std::move_iterator(moved.end()));
    place.Parent->Renumber(place.Index, place.Parent->ChildCount());
}

void TContentTree::SwapWithNextSibling(TContentNode& node) {
    if (!node.NextSibling())
        return;
    const TUpdate update(*this);
    const int row = node.FIndex;
    std::swap(node.FParent->FChildren[row], node.FParent->FChildren[row + 1]);
    node.FParent->Renumber(row, row + 2);
}

void TContentTree::Delete(const TNodeList& nodes) {
    const TUpdate update(*this);
    for (auto& deleted : Detach(nodes)) {
        for (const TContentNode* node = deleted.get(); node; node = node->Next())
            Count(*node, -1);
        FDeleted.push_back(std::move(deleted));
    }
}

void TContentTree::Clear() {
    if (FUpdateDepth > 0) {
        Delete(ChildrenOf(nullptr));
        return;
    }
    beginResetModel();
    FRoot.FChildren.clear();
    FEntryCount = FCategoryCount = 0;
    endResetModel();
}

void TContentTree::SortByCaption(Qt::SortOrder order) {
    const int sign = order == Qt::AscendingOrder ? 1 : -1;
    const TUpdate update(*this);
    for (TNodeList parents{&FRoot}; !parents.isEmpty();) {
        TContentNode* parent = parents.takeLast();
        // A large tree does not fit the processor's cache, and the sort would wait for each caption in turn.
        for (const auto& child : parent->FChildren)
            __builtin_prefetch(child->Data.Caption.constData());
        std::ranges::stable_sort(parent->FChildren, [sign](const auto& a, const auto& b) {
            return sign * CompareText(a->Data.Caption, b->Data.Caption) < 0;
        });
        parent->Renumber(0, parent->ChildCount());
        for (const auto& child : parent->FChildren) {
            if (child->ChildCount() > 0)
                parents += child.get();
        }
    }
}

void TContentTree::SetExpanded(TContentNode& node, bool expanded) {
    if (std::exchange(node.FExpanded, expanded) != expanded && FUpdateDepth == 0)
        emit OnExpandedChanged(&node);
}

void TContentTree::SetAllExpanded(bool expanded) {
    const TUpdate update(*this);
    for (TContentNode* node = First(); node; node = node->Next())
        node->FExpanded = expanded && node->ChildCount() > 0;
}

void TContentTree::NodeChanged(const TContentNode& node) {
    if (FUpdateDepth == 0)
        emit dataChanged(IndexOf(&node), IndexOf(&node));
}

void TContentTree::SetImages(const TImageList& images) {
    const TUpdate update(*this);
    FImages = images;
    FIcons.clear();
    for (int i = 0; i < images.Count(); ++i)
        FIcons += images.IconAt(i);
}

TContentNode* TContentTree::NodeAt(const QModelIndex& index) {
    return static_cast<TContentNode*>(index.internalPointer());
}

QModelIndex TContentTree::IndexOf(const TContentNode* node) const {
    return node && node->FParent ? createIndex(node->FIndex, 0, node) : QModelIndex();
}

QModelIndex TContentTree::index(int row, int column, const QModelIndex& parent) const {
    // A view that lays itself out asks for every row in order, and would wait for each node's memory.
    constexpr int RowsAhead = 8;
    const TContentNode& owner = NodeOrRoot(NodeAt(parent));
    if (const TContentNode* ahead = row < owner.ChildCount() ? owner.Child(row + RowsAhead) : nullptr)
        __builtin_prefetch(&ahead->FParent);
    return column == 0 ? IndexOf(owner.Child(row)) : QModelIndex();
}

QModelIndex TContentTree::parent(const QModelIndex& child) const {
    return IndexOf(NodeOrRoot(NodeAt(child)).FParent);
}

int TContentTree::rowCount(const QModelIndex& parent) const {
    return NodeOrRoot(NodeAt(parent)).ChildCount();
}

QVariant TContentTree::data(const QModelIndex& index, int role) const {
    const TContentNode* node = NodeAt(index);
    if (node && (role == Qt::DisplayRole || role == Qt::EditRole))
        return node->Data.Caption;
    if (node && role == Qt::DecorationRole && FImages.HasIndex(node->Data.ImageIndex))
        return FIcons[node->Data.ImageIndex];
    return {};
}

bool TContentTree::setData(const QModelIndex& index, const QVariant& value, int role) {
    TContentNode* node = NodeAt(index);
    if (!node || role != Qt::EditRole)
        return false;
    node->Data.Caption = value.toString();
    NodeChanged(*node);
    return true;
}

Qt::ItemFlags TContentTree::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled |
           Qt::ItemIsDropEnabled;
}

void TContentTree::BeginUpdate() {
    if (FUpdateDepth++ == 0)
        emit layoutAboutToBeChanged();
}

void TContentTree::EndUpdate() {
    if (--FUpdateDepth > 0)
        return;
    const auto isDeleted = [this](const TContentNode* node) {
        while (node->FParent)
            node = node->FParent;
        return node != &FRoot;
    };
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after += isDeleted(NodeAt(index)) ? QModelIndex() : IndexOf(NodeAt(index));
    changePersistentIndexList(before, after);

    const TOwnedNodes deleted = std::exchange(FDeleted, {});
    emit layoutChanged();
}

TContentTree::TPlace TContentTree::PlaceAt(TContentNode* target, TAttachMode mode) {
    if (target && (mode == amInsertBefore || mode == amInsertAfter))
        return {target->FParent, target->FIndex + (mode == amInsertAfter ? 1 : 0)};
    TContentNode* parent = target ? target : &FRoot;
    return {parent, mode == amInsertBefore || mode == amAddChildFirst ? 0 : parent->ChildCount()};
}

TContentTree::TOwnedNodes TContentTree::Detach(const TNodeList& nodes) {
    // Closing the gaps once for each parent keeps this linear for a large selection.
    TOwnedNodes detached;
    QSet<TContentNode*> parents;
    for (TContentNode* node : nodes) {
        if (TContentNode* parent = std::exchange(node->FParent, nullptr)) {
            detached.push_back(std::move(parent->FChildren[node->FIndex]));
            parents += parent;
        }
    }
    for (TContentNode* parent : std::as_const(parents)) {
        std::erase(parent->FChildren, nullptr);
        parent->Renumber(0, parent->ChildCount());
    }
    return detached;
}

void TContentTree::Count(const TContentNode& node, int step) {
    (node.IsCategory() ? FCategoryCount : FEntryCount) += step;
}
