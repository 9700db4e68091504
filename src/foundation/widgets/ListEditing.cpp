#include "foundation/widgets/ListEditing.h"

#include "foundation/widgets/ListViews.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"

#include <algorithm>

namespace {

/// Gives up selection and focus first. Otherwise Qt passes them to a neighbour and reports that in mid-removal.
QTreeWidgetItem* TakeItem(QTreeWidget& view, int index) {
    view.topLevelItem(index)->setSelected(false);
    if (GetFocusedListIndex(view) == index)
        view.selectionModel()->clearCurrentIndex();
    return view.takeTopLevelItem(index);
}

/// `indexes` are in the order in which they have to move.
void MoveItems(QTreeWidget& view, const QList<int>& indexes, int delta, const TListItemMoved& onMove) {
    const QSignalBlocker silence(view);
    QTreeWidgetItem* focused = GetFocusedListItem(view);
    for (const int index : indexes) {
        if (!view.topLevelItem(index + delta))
            continue;
        if (onMove)
            onMove(index, index + delta);
        ListViewMoveItem(view, index, index + delta);
    }
    if (focused)
        view.setCurrentItem(focused, 0, QItemSelectionModel::NoUpdate);
}

} // namespace

bool ListViewMoveItem(QTreeWidget& view, int fromIndex, int toIndex) {
    if (!view.topLevelItem(fromIndex))
        return false;
    toIndex = std::clamp(toIndex, 0, view.topLevelItemCount() - 1);
    if (toIndex == fromIndex)
        return false;

    QSignalBlocker silence(view);
    view.insertTopLevelItem(toIndex, TakeItem(view, fromIndex));
    silence.unblock();
    ListViewSelectItem(view, toIndex);
    return true;
}

bool ListViewMoveSelectedUp(QTreeWidget& view) {
    const int index = ListViewFirstSelected(view);
    return ListViewMoveItem(view, index, index - 1);
}

bool ListViewMoveSelectedDown(QTreeWidget& view) {
    const int index = ListViewFirstSelected(view);
    return ListViewMoveItem(view, index, index + 1);
}

bool ListBoxMoveSelected(QListWidget& listBox, int delta) {
    const int index = listBox.row(listBox.selectedItems().value(0));
    if (index < 0 || !listBox.item(index + delta))
        return false;
    // The model wants the row before which the entry lands, counted before the move.
    listBox.model()->moveRow({}, index, {}, index + delta + (delta > 0 ? 1 : 0));
    listBox.scrollToItem(listBox.item(index + delta));
    return true;
}

bool CanMoveListItemsUp(const QTreeWidget& view) {
    return ListViewFirstSelected(view) > 0;
}

bool CanMoveListItemsDown(const QTreeWidget& view) {
    const int last = LastSelectedListIndex(view);
    return last >= 0 && last < view.topLevelItemCount() - 1;
}

bool MoveListItemsUp(QTreeWidget& view, const TListItemMoved& onMove) {
    if (!CanMoveListItemsUp(view))
        return false;
    MoveItems(view, ListViewSelectedIndexes(view), -1, onMove);
    return true;
}

bool MoveListItemsDown(QTreeWidget& view, const TListItemMoved& onMove) {
    QList<int> indexes = ListViewSelectedIndexes(view);
    std::ranges::reverse(indexes);
    MoveItems(view, indexes, 1, onMove);
    return !indexes.isEmpty();
}

TDeleteResult ListViewDeleteItem(QTreeWidget& view, int index, bool confirm, const TCanDeleteItem& onCanDelete) {
    QTreeWidgetItem* item = view.topLevelItem(index);
    if (!item)
        return drCancelled;
    if (onCanDelete && !onCanDelete(*item))
        return drVetoed;
    if (confirm && !Confirm(Format("Eintrag \"%s\" löschen?", item->text(0))))
        return drCancelled;
    delete TakeItem(view, index);
    ListViewSelectNear(view, index);
    return drDeleted;
}

TDeleteResult ListViewDeleteSelected(QTreeWidget& view, bool confirm, const TCanDeleteItem& onCanDelete) {
    const QList<int> selected = ListViewSelectedIndexes(view);
    if (selected.size() == 1)
        return ListViewDeleteItem(view, selected.first(), confirm, onCanDelete);
    if (selected.isEmpty() || (confirm && !Confirm(Format("%d Einträge löschen?", selected.size()))))
        return drCancelled;

    int deleted = 0;
    for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
        if (onCanDelete && !onCanDelete(*view.topLevelItem(*index)))
            continue;
        delete TakeItem(view, *index);
        ++deleted;
    }
    ListViewSelectNear(view, selected.first());
    return deleted == selected.size() ? drDeleted : deleted == 0 ? drVetoed : drPartlyDeleted;
}
