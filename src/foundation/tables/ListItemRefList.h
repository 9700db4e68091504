#pragma once

#include <QTreeWidgetItem>

/// References to rows of list views, which own them.
class TListItemRefList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }

    int Add(QTreeWidgetItem* item) {
        FItems.append(item);
        return Count() - 1;
    }

    /// Null outside the list.
    QTreeWidgetItem* GetItem(int index) const { return FItems.value(index); }

    /// False outside the list.
    bool SetItem(int index, QTreeWidgetItem* item) {
        if (!Holds(index))
            return false;
        FItems[index] = item;
        return true;
    }

    /// Also removes the row from its list view.
    void Delete(int index) {
        if (Holds(index))
            delete FItems.takeAt(index);
    }

    /// The rows stay in their list views.
    void Clear() { FItems.clear(); }

private:
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    QList<QTreeWidgetItem*> FItems;
};
