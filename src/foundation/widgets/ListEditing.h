#pragma once

#include <QListWidget>
#include <QTreeWidget>

#include <functional>

// Moving and deleting the items of a list. An item keeps its identity when it moves, and its data ends with it.

/// The item ends selected and focused. False when there is no such item or it is at `toIndex` already.
bool ListViewMoveItem(QTreeWidget& view, int fromIndex, int toIndex);

/// These move the first selected item by one place; false when it cannot move.
bool ListViewMoveSelectedUp(QTreeWidget& view);
bool ListViewMoveSelectedDown(QTreeWidget& view);
bool ListBoxMoveSelected(QListWidget& listBox, int delta);

bool CanMoveListItemsUp(const QTreeWidget& view);
bool CanMoveListItemsDown(const QTreeWidget& view);

/// Lets the owner of a list move its own data in step.
using TListItemMoved = std::function<void(int oldIndex, int newIndex)>;

/// These move every selected item by one place, keeping selection and focus. The view sends no signal meanwhile.
bool MoveListItemsUp(QTreeWidget& view, const TListItemMoved& onMove = {});
bool MoveListItemsDown(QTreeWidget& view, const TListItemMoved& onMove = {});

enum TDeleteResult { drDeleted, drPartlyDeleted, drVetoed, drCancelled };

using TCanDeleteItem = std::function<bool(QTreeWidgetItem& item)>;

/// These ask first when `confirm` is set, and afterwards select the item that took the place.
TDeleteResult ListViewDeleteItem(QTreeWidget& view, int index, bool confirm, const TCanDeleteItem& onCanDelete = {});
TDeleteResult ListViewDeleteSelected(QTreeWidget& view, bool confirm, const TCanDeleteItem& onCanDelete = {});

inline bool ListViewDeleteItemQuery(QTreeWidget& view, int index, bool confirm) {
    return ListViewDeleteItem(view, index, confirm) == drDeleted;
}

inline bool ListViewDeleteSelectedQuery(QTreeWidget& view, bool confirm) {
    return ListViewDeleteSelected(view, confirm) == drDeleted;
}
