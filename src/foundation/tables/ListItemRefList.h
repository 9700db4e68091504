#pragma once

#include "foundation/tables/ListIndex.h"

#include <QTreeWidgetItem>

/// References to rows of list views, which own them.
class TListItemRefList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }

    int Add(QTreeWidgetItem* item) {
        FItems.append(item);
        return Count() - 1;
    }

    /// Throws EInvalidOperation outside the list.
    QTreeWidgetItem* GetItem(int index) const { return FItems[CheckedListIndex(index, Count())]; }

    /// False outside the list, and for a place that refers to no row.
    bool GetItem(int index, QTreeWidgetItem*& item) const {
        if (!IsListIndex(index, Count()) || !FItems[index])
            return false;
        item = FItems[index];
        return true;
    }

    /// False outside the list.
    bool SetItem(int index, QTreeWidgetItem* item) {
        if (!IsListIndex(index, Count()))
            return false;
        FItems[index] = item;
        return true;
    }

    /// Also removes the row from its list view.
    void Delete(int index) {
        if (IsListIndex(index, Count()))
            delete FItems.takeAt(index);
    }

    /// The rows stay in their list views.
    void Clear() { FItems.clear(); }

private:
    QList<QTreeWidgetItem*> FItems;
};
