#include "entries/tree/EntryTreeView.h"

#include "entries/DroppedFile.h"
#include "project/EditorContext.h"

#include <QDrag>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int DropExpandDelayMs = 700;
/// A drop on the upper or lower part of a row, each one in this many, goes beside its node.
constexpr int RowEdgeParts = 4;
/// The picture trails the pointer, so that it does not hide the mark of the drop place.
constexpr QPoint DragPictureHotSpot(-16, -16);

/// Reports a caption that the author has changed, together with its node: the focus may have moved on by then.
class TCaptionDelegate : public QStyledItemDelegate {
public:
    explicit TCaptionDelegate(TEntryTreeView& view) : QStyledItemDelegate(&view), FView(view) {}

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        const QVariant before = index.data();
        QStyledItemDelegate::setModelData(editor, model, index);
        if (index.data() != before)
            emit FView.OnEdited(TContentTree::NodeAt(index));
    }

private:
    TEntryTreeView& FView;
};

} // namespace

TEntryTreeView::TEntryTreeView(TEditorContext& context) : TContentTreeView(context.Project.Tree), FContext(context) {
    setObjectName("VST1");
    setItemDelegate(new TCaptionDelegate(*this));
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(false);
    setAutoExpandDelay(DropExpandDelayMs);

    connect(&Tree(), &TContentTree::layoutChanged, this, &TEntryTreeView::OnChange);
    connect(&Tree(), &TContentTree::rowsInserted, this, &TEntryTreeView::OnChange);
    connect(&Tree(), &TContentTree::modelReset, this, &TEntryTreeView::OnChange);
    connect(&Tree(), &TContentTree::OnExpandedChanged, this, [this] { FContext.Project.SetNotSaved(); });
}

bool TEntryTreeView::HasNodeSelection() const {
    return SelectedCount() > (FocusedNode() ? 0 : 1);
}

TContentNode* TEntryTreeView::ImportTargetNode() const {
    TContentNode* focused = FocusedNode();
    if (!IsSelected(focused))
        return nullptr;
    return focused->IsCategory() ? focused : focused->Parent();
}

void TEntryTreeView::EditNode(const TContentNode* node) {
    if (node && state() != EditingState)
        edit(Tree().IndexOf(node));
}

void TEntryTreeView::CancelEditNode() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr)
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

TTreePlace TEntryTreeView::DropPlaceAt(QPoint position) const {
    TContentNode* node = NodeAt(position);
    if (!node)
        return {TContentTree::NodeAt(Tree().index(Tree().rowCount() - 1, 0)), amInsertAfter};
    const QRect row = visualRect(Tree().IndexOf(node));
    const int edge = row.height() / RowEdgeParts;
    if (position.y() < row.top() + edge)
        return {node, amInsertBefore};
    return {node, node->IsCategory() && position.y() <= row.bottom() - edge ? amAddChildLast : amInsertAfter};
}

void TEntryTreeView::MoveSelectionTo(TTreePlace place) {
    const TNodeList nodes = SelectedCount() > 1 ? SelectedNodes() : TNodeList{FocusedNode()};
    if (!nodes.first() || nodes == TNodeList{place.Target})
        return;
    Tree().Move(nodes, place.Target, place.Mode);
    ExpandDropTarget(place.Target);
    FContext.Project.SetNotSaved();
}

void TEntryTreeView::ExpandDropTarget(TContentNode* target) {
    if (target && target->ChildCount() > 0)
        Tree().SetExpanded(*target, true);
}

void TEntryTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    TContentTreeView::currentChanged(current, previous);
    emit OnChange();
}

void TEntryTreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    TContentTreeView::selectionChanged(selected, deselected);
    // A click on one of several selected nodes would otherwise rename it, and leave them all selected.
    setEditTriggers(SelectedCount() == 1 ? SelectedClicked : NoEditTriggers);
    emit OnChange();
}

void TEntryTreeView::contextMenuEvent(QContextMenuEvent* event) {
    if (!FPopTree) {
        FPopTree = new QMenu(this);
        FPopTree->setObjectName("popTree");
        FContext.Actions.AddTo(*FPopTree,
                               {"acKatNew", "acKatSubNew", "acEntryNew", "acEntrySubNew", "-", "acDel", "acRenameKat",
                                "-", "acEntryUp", "acEntryDown", "-", "acCopy", "acPaste", "-", "acEntryProperties"});
    }
    FPopTree->popup(event->globalPos());
}

void TEntryTreeView::paintEvent(QPaintEvent* event) {
    TContentTreeView::paintEvent(event);
    const TTreePlace place = FDropPoint ? DropPlaceAt(*FDropPoint) : TTreePlace();
    if (!place.Target)
        return;
    const QRect row = visualRect(Tree().IndexOf(place.Target));
    QPainter painter(viewport());
    painter.setPen(QPen(palette().text(), 2));
    if (place.Mode == amAddChildLast)
        painter.drawRect(row.adjusted(1, 1, -1, -1));
    else if (place.Mode == amInsertBefore)
        painter.drawLine(row.topLeft(), row.topRight());
    else
        painter.drawLine(row.bottomLeft(), row.bottomRight());
}

/// The drag carries no data: only this view takes it, and it knows its selection.
void TEntryTreeView::startDrag(Qt::DropActions /*supportedActions*/) {
    auto* data = new QMimeData;
    data->setData("application/x-jix-nodes", {});
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(viewport()->grab(visualRect(currentIndex())));
    drag->setHotSpot(DragPictureHotSpot);
    drag->exec(Qt::MoveAction);
}

void TEntryTreeView::dragEnterEvent(QDragEnterEvent* event) {
    event->setAccepted(event->source() == this || DroppedProjectFile(*event->mimeData(), FContext.Project.Folder));
    if (event->isAccepted()) {
        EndEditNode();
        setState(DraggingState);
    }
}

void TEntryTreeView::dragMoveEvent(QDragMoveEvent* event) {
    TContentTreeView::dragMoveEvent(event); // It scrolls and expands.
    ShowDropPoint(AcceptDrop(*event) ? std::optional(event->position().toPoint()) : std::nullopt);
}

void TEntryTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
    TContentTreeView::dragLeaveEvent(event);
    ShowDropPoint(std::nullopt);
}

void TEntryTreeView::dropEvent(QDropEvent* event) {
    stopAutoScroll();
    setState(NoState);
    ShowDropPoint(std::nullopt);
    if (!AcceptDrop(*event))
        return;
    const TTreePlace place = DropPlaceAt(event->position().toPoint());
    const TProjectFolder& folder = FContext.Project.Folder;
    if (const std::optional<QString> file = DroppedProjectFile(*event->mimeData(), folder))
        emit OnFileDropped(folder.GetRelativPath(*file), place);
    else
        MoveSelectionTo(place);
}

bool TEntryTreeView::AcceptDrop(QDropEvent& event) const {
    if (event.source() == this) {
        const TContentNode* node = NodeAt(event.position().toPoint());
        event.setAccepted(SelectedCount() > 1 || !node || !node->HasAncestor(FocusedNode()));
    } else {
        // After a move, the source would delete the file.
        event.setDropAction(Qt::CopyAction);
        event.setAccepted(DroppedProjectFile(*event.mimeData(), FContext.Project.Folder).has_value());
    }
    return event.isAccepted();
}

void TEntryTreeView::ShowDropPoint(std::optional<QPoint> point) {
    FDropPoint = point;
    viewport()->update();
}
