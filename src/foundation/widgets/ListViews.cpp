#include "foundation/widgets/ListViews.h"

#include "foundation/text/Split.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

int FindItem(const QTreeWidget& view, int startIndex, auto matches) {
    for (int index = std::max(startIndex, 0); index < view.topLevelItemCount(); ++index)
        if (matches(*view.topLevelItem(index)))
            return index;
    return -1;
}

bool IsChecked(const QTreeWidgetItem& item) {
    return item.checkState(0) == Qt::Checked;
}

void SetChecks(QTreeWidget& view, auto shouldBeChecked) {
    for (int index = 0; index < view.topLevelItemCount(); ++index) {
        QTreeWidgetItem& item = *view.topLevelItem(index);
        item.setCheckState(0, shouldBeChecked(item) ? Qt::Checked : Qt::Unchecked);
    }
}

int SubItemCount(const QTreeWidgetItem& item) {
    int count = std::max(item.columnCount() - 1, 0);
    while (count > 0 && !item.data(count, Qt::DisplayRole).isValid())
        --count;
    return count;
}

} // namespace

int GetScrollBarWidth() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

bool HasVScrollBar(const QAbstractScrollArea& view) {
    return view.verticalScrollBar()->isVisibleTo(&view);
}

int ListViewUsableWidth(const QAbstractScrollArea& view) {
    // The viewport follows a resize later than the frame does, so it is not asked.
    return view.contentsRect().width() - GetScrollBarWidth();
}

void ListViewFillColumn(QTreeWidget& view, int column, bool doIt) {
    if (!doIt || column < 0 || column >= view.columnCount())
        return;
    view.header()->setStretchLastSection(false);
    const int total = view.header()->length();
    if (view.columnCount() == 1 || total > 0)
        view.setColumnWidth(column, std::max(0, ListViewUsableWidth(view) + view.columnWidth(column) - total));
}

void ListViewSpreadColumns(QTreeWidget& view) {
    view.header()->setStretchLastSection(false);
    for (int column = 0; column < view.columnCount(); ++column)
        view.setColumnWidth(column, ListViewUsableWidth(view) / view.columnCount());
}

int ListViewIndexOfCaption(const QTreeWidget& view, const QString& text) {
    return FindItem(view, 0, [&](const QTreeWidgetItem& item) { return SameText(item.text(0), text); });
}

int ListViewIndexOfSubItem(const QTreeWidget& view, const QString& text, int subIndex) {
    return FindItem(view, 0, [&](const QTreeWidgetItem& item) {
        return subIndex >= 0 && subIndex < SubItemCount(item) && SameText(item.text(subIndex + 1), text);
    });
}

int ListViewFindText(const QTreeWidget& view, const QString& text, int startIndex) {
    return FindItem(view, startIndex, [&](const QTreeWidgetItem& item) {
        return !text.isEmpty() && item.text(0).contains(text, Qt::CaseInsensitive);
    });
}

QList<int> ListViewSelectedIndexes(const QTreeWidget& view) {
    QList<int> indexes;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (index.column() == 0)
            indexes.append(index.row());
    std::ranges::sort(indexes);
    return indexes;
}

int ListViewFirstSelected(const QTreeWidget& view) {
    return ListViewSelectedIndexes(view).value(0, -1);
}

int LastSelectedListIndex(const QTreeWidget& view) {
    const QList<int> indexes = ListViewSelectedIndexes(view);
    return indexes.isEmpty() ? -1 : indexes.last();
}

bool ListViewHasSelection(const QTreeWidget& view) {
    return view.selectionModel()->hasSelection();
}

QTreeWidgetItem* GetFocusedListItem(const QTreeWidget& view) {
    return view.currentItem();
}

int GetFocusedListIndex(const QTreeWidget& view) {
    return view.currentIndex().row();
}

void ListViewSelectItem(QTreeWidget& view, int index) {
    QTreeWidgetItem* item = view.topLevelItem(index);
    if (!item)
        return;
    const bool single = view.selectionMode() == QAbstractItemView::SingleSelection;
    const auto command = single ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select;
    view.setCurrentItem(item, 0, command | QItemSelectionModel::Rows);
    view.scrollToItem(item);
}

void ListViewSelectNear(QTreeWidget& view, int index) {
    ListViewSelectItem(view, view.topLevelItem(index) ? index : view.topLevelItemCount() - 1);
}

void ListViewClearSelection(QTreeWidget& view) {
    view.clearSelection();
}

void ListViewCheckAll(QTreeWidget& view) {
    SetChecks(view, [](const QTreeWidgetItem&) { return true; });
}

void ListViewUncheckAll(QTreeWidget& view) {
    SetChecks(view, [](const QTreeWidgetItem&) { return false; });
}

void ListViewInvertChecks(QTreeWidget& view) {
    SetChecks(view, std::not_fn(IsChecked));
}

bool ListViewHasChecked(const QTreeWidget& view) {
    return FindItem(view, 0, IsChecked) >= 0;
}

TListViewHit ListViewHitStateIcon(const QTreeWidget& view, QPoint point) {
    QTreeWidgetItem* item = view.itemAt(point);
    if (!item || !item->data(0, Qt::CheckStateRole).isValid())
        return {item, false};
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.rect = view.visualRect(view.indexFromItem(item, 0));
    return {item, view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view).contains(point)};
}

QStringList ListItemSubItems(const QTreeWidgetItem& item) {
    QStringList texts;
    for (int column = 1, last = SubItemCount(item); column <= last; ++column)
        texts.append(item.text(column));
    return texts;
}

void SetListItemSubItem(QTreeWidgetItem& item, int index, const QString& text) {
    if (index >= 0)
        item.setText(index + 1, text);
}

void ListItemClearSubItems(QTreeWidgetItem& item) {
    for (int column = 1; column < item.columnCount(); ++column)
        for (const int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::UserRole})
            item.setData(column, role, {});
}

QStringList ListViewToStrings(const QTreeWidget& view) {
    QStringList lines;
    for (int index = 0; index < view.topLevelItemCount(); ++index) {
        const QTreeWidgetItem& item = *view.topLevelItem(index);
        lines.append((QStringList{item.text(0)} + ListItemSubItems(item)).join(u'\t'));
    }
    return lines;
}

QString ListViewToCommaText(const QTreeWidget& view) {
    return ToCommaText(ListViewToStrings(view));
}

void ListViewFromStrings(QTreeWidget& view, const QStringList& lines, int minSubItems) {
    QList<QTreeWidgetItem*> items;
    for (const QString& line : lines) {
        QStringList texts = SplitByChar(line, u'\t');
        if (texts.isEmpty())
            continue;
        texts.resize(std::max<qsizetype>(texts.size(), minSubItems + 1));
        items.append(new QTreeWidgetItem(texts));
    }
    view.clear();
    view.addTopLevelItems(items);
}

void ListViewFromCommaText(QTreeWidget& view, const QString& text, int minSubItems) {
    ListViewFromStrings(view, FromCommaText(text), minSubItems);
}

QTreeWidgetItem* FindTreeNodeByText(const QTreeWidget& tree, const QString& text) {
    return tree.findItems(text, Qt::MatchFixedString | Qt::MatchRecursive).value(0);
}
