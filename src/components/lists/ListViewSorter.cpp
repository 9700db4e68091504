#include "components/lists/ListViewSorter.h"

#include "foundation/settings/CustomIniFile.h"
#include "foundation/widgets/ListViews.h"

#include <QApplication>
#include <QHeaderView>

#include <algorithm>

namespace {

TSortDirection DirectionOf(bool ascending) {
    return ascending ? sdAscending : sdDescending;
}

} // namespace

TListViewSorter::TListViewSorter(QTreeWidget* listView) : QObject(listView), FListView(*listView) {
    listView->header()->setSectionsClickable(true);
    connect(listView->header(), &QHeaderView::sectionClicked, this, [this](int column) { Sort(column); });
}

void TListViewSorter::SetSortDirection(TSortDirection direction) {
    Sort(FSortColumn, direction);
}

void TListViewSorter::SetToggleDirection(bool toggle) {
    if (!toggle)
        FColumnAscending.reset();
    else if (!FColumnAscending)
        FColumnAscending = QHash<int, bool>();
}

void TListViewSorter::Sort(int column, bool toggle) {
    if (column < 0)
        column = FSortColumn;
    const bool reverses = toggle && FWasSorted && column == FSortColumn;
    Sort(column, FColumnAscending ? DirectionOf(FColumnAscending->value(column, true) != reverses) : FSortDirection);
}

void TListViewSorter::Sort(int column, TSortDirection direction) {
    if (column >= 0)
        FSortColumn = column;
    FSortDirection = direction;
    FWasSorted = true;
    if (FColumnAscending)
        FColumnAscending->insert(FSortColumn, direction == sdAscending);

    QHeaderView& header = *FListView.header();
    header.setSortIndicatorShown(true);
    header.setSortIndicator(FSortColumn, direction == sdAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    ReorderRows();
    emit OnAfterSort();
}

int TListViewSorter::Compare(const QTreeWidgetItem& item1, const QTreeWidgetItem& item2,
                             TContentType contentType) const {
    QString value1 = item1.text(FSortColumn);
    QString value2 = item2.text(FSortColumn);
    if (OnBeforeCompare)
        OnBeforeCompare(FSortColumn, value1, value2, item1, item2);
    return CompareTextValues(value1, value2, contentType, FSortDirection == sdAscending);
}

void TListViewSorter::RemoveSortColImg() {
    FListView.header()->setSortIndicatorShown(false);
}

void TListViewSorter::LoadFromIni(const TCustomIniFile& ini, const QString& section, bool defaultAscending,
                                  int defaultCol) {
    const int column = ini.ReadInteger(section, KeyPrefix() + ".Col", defaultCol);
    Sort(column >= 0 && column < FListView.columnCount() ? column : 0,
         DirectionOf(ini.ReadBool(section, KeyPrefix() + ".Order", defaultAscending)));
}

void TListViewSorter::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    ini.WriteInteger(section, KeyPrefix() + ".Col", FSortColumn);
    if (ToggleDirection())
        ini.WriteBool(section, KeyPrefix() + ".Order", FSortDirection == sdAscending);
}

int TListViewSorter::SearchPart(const QString& toSearch) {
    const bool continues = FSearch.Cleared && FListView.topLevelItemCount() > 1;
    FSearch = {.Text = toSearch};
    ShowHit(ListViewFindText(FListView, toSearch, continues ? ListViewFirstSelected(FListView) + 1 : 0));
    FSearch.FoundMinTwo = SearchPartHasNext();
    emit OnSearchStateChanged();
    return FSearch.Found;
}

int TListViewSorter::SearchPartNext() {
    if (FSearch.Cleared)
        return SearchPart(QString(FSearch.Text));
    if (SearchPartFound())
        ShowHit(SearchPartHasNext() ? FSearch.Next : ListViewFindText(FListView, FSearch.Text, 0));
    else
        QApplication::beep();
    emit OnSearchStateChanged();
    return FSearch.Found;
}

void TListViewSorter::ClearSearch() {
    FSearch = {.Text = FSearch.Text, .Cleared = true};
    emit OnSearchStateChanged();
}

void TListViewSorter::ReorderRows() {
    QTreeWidgetItem& root = *FListView.invisibleRootItem();
    QList<QTreeWidgetItem*> rows;
    for (int index = 0; index < root.childCount(); ++index)
        rows += root.child(index);
    const TContentType contentType = ContentTypes.value(FSortColumn, ctString);
    std::ranges::stable_sort(rows, [&](const auto* a, const auto* b) { return Compare(*a, *b, contentType) < 0; });

    const QSignalBlocker silence(FListView);
    const QList<QTreeWidgetItem*> selected = FListView.selectedItems();
    QTreeWidgetItem* focused = FListView.currentItem();
    FListView.selectionModel()->clear();
    root.takeChildren();
    root.addChildren(rows);
    FListView.setCurrentItem(focused, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* row : selected)
        row->setSelected(true);
}

QString TListViewSorter::KeyPrefix() const {
    const QWidget* parent = FListView.parentWidget();
    return (parent ? parent->objectName() : QString()) + u'.' + FListView.objectName();
}

void TListViewSorter::ShowHit(int index) {
    FSearch.Found = index;
    FSearch.Next = index < 0 ? -1 : ListViewFindText(FListView, FSearch.Text, index + 1);
    ListViewClearSelection(FListView);
    if (index >= 0)
        ListViewSelectItem(FListView, index);
    else if (!FSearch.Text.isEmpty())
        QApplication::beep();
}
