#pragma once

#include <QTreeWidget>

// A list view is a QTreeWidget of top-level items. An item's caption is its column 0, and sub-item n its column n + 1.
// The focused item is the current one. Searches ignore case and give -1 for nothing.

int GetScrollBarWidth();
bool HasVScrollBar(const QAbstractScrollArea& view);

/// The width that columns may take and still fit once a vertical scroll bar appears.
int ListViewUsableWidth(const QAbstractScrollArea& view);

/// Sizes one column so that all together fill the view.
void ListViewFillColumn(QTreeWidget& view, int column, bool doIt = true);
void ListViewSpreadColumns(QTreeWidget& view);

int ListViewIndexOfCaption(const QTreeWidget& view, const QString& text);
int ListViewIndexOfSubItem(const QTreeWidget& view, const QString& text, int subIndex);

/// The first item from `startIndex` on whose caption contains the text.
int ListViewFindText(const QTreeWidget& view, const QString& text, int startIndex);

/// In ascending order.
QList<int> ListViewSelectedIndexes(const QTreeWidget& view);
int ListViewFirstSelected(const QTreeWidget& view);
int LastSelectedListIndex(const QTreeWidget& view);
bool ListViewHasSelection(const QTreeWidget& view);
QTreeWidgetItem* GetFocusedListItem(const QTreeWidget& view);
int GetFocusedListIndex(const QTreeWidget& view);

/// Selects, focuses and shows the item. Where several can be selected, the others stay so.
void ListViewSelectItem(QTreeWidget& view, int index);

/// The same, with the last item for an index that the list does not have.
void ListViewSelectNear(QTreeWidget& view, int index);

/// Listeners hear of one change, or of none when nothing was selected.
void ListViewClearSelection(QTreeWidget& view);

void ListViewCheckAll(QTreeWidget& view);
void ListViewUncheckAll(QTreeWidget& view);
void ListViewInvertChecks(QTreeWidget& view);
bool ListViewHasChecked(const QTreeWidget& view);

/// What lies under a point of the viewport.
struct TListViewHit {
    QTreeWidgetItem* Item = nullptr;
    bool OnStateIcon = false;
};

/// The state icon is the item's check box.
TListViewHit ListViewHitStateIcon(const QTreeWidget& view, QPoint point);

/// An item has the sub-items that were given a text, even an empty one, however many columns the view shows.
QStringList ListItemSubItems(const QTreeWidgetItem& item);
void SetListItemSubItem(QTreeWidgetItem& item, int index, const QString& text);
void ListItemClearSubItems(QTreeWidgetItem& item);

/// One line for each item: its caption and sub-items with tabs between them.
QStringList ListViewToStrings(const QTreeWidget& view);
QString ListViewToCommaText(const QTreeWidget& view);

/// These replace the items, skip empty lines and pad each item to `minSubItems`.
void ListViewFromStrings(QTreeWidget& view, const QStringList& lines, int minSubItems);
void ListViewFromCommaText(QTreeWidget& view, const QString& text, int minSubItems);

/// The first node of a tree with that text, in tree order; null when there is none.
QTreeWidgetItem* FindTreeNodeByText(const QTreeWidget& tree, const QString& text);
