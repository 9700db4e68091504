#include "components/lists/ListViewEdit.h"

#include "foundation/widgets/ListEditing.h"
#include "foundation/widgets/ListViews.h"
#include "toolkit/text/Format.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/WaitCursor.h"

#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QSet>

#include <utility>

namespace {

constexpr int LoadDelayMs = 100;

using TRows = TListViewEdit::TRows;

bool Allows(const TListViewEdit::TQuery& query, QTreeWidgetItem* item) {
    return !query || query(item);
}

TRows Without(TRows rows, const TRows& others) {
    const QSet<QTreeWidgetItem*> dropped(others.begin(), others.end());
    rows.removeIf([&](QTreeWidgetItem* row) { return dropped.contains(row); });
    return rows;
}

} // namespace

TListViewEdit::TListViewEdit(QTreeWidget* listView) : QObject(listView), FListView(*listView) {
    FTimer.setSingleShot(true);
    FTimer.setInterval(LoadDelayMs);
    connect(&FTimer, &QTimer::timeout, this, &TListViewEdit::LoadScheduled);
    connect(listView, &QTreeWidget::itemSelectionChanged, this, &TListViewEdit::SelectionChanged);
    // The rows of a refilled list may lie at the addresses of the old ones.
    connect(listView->model(), &QAbstractItemModel::modelReset, this, [this] {
        FSeenRows = FEditedRows = {};
        FEditedRow = FScheduledRow = nullptr;
    });
}

void TListViewEdit::SetChanged(bool changed) {
    if (!AllowSetChanged)
        return;
    FChanged = changed;
    if (!changed)
        return;
    emit OnEnablePost(true);
    if (ListViewHasSelection(FListView))
        emit OnEnableCancel(true);
}

void TListViewEdit::ChangedAllFalse() {
    FChanged = ChangedAnyTime = false;
}

void TListViewEdit::New() {
    const QScopedValueRollback inNew(FInNew, true);
    if (ListViewHasSelection(FListView))
        FListView.selectionModel()->clear();
    else
        SelectItem(nullptr, false);
}

bool TListViewEdit::Post() {
    return PostAndSelect(false);
}

bool TListViewEdit::PostAsNew() {
    return PostAndSelect(true);
}

bool TListViewEdit::PostAskIfChanged(QTreeWidgetItem* item) {
    if (!FChanged || !Enabled)
        return true;
    if (Allows(OnPostQuery, item))
        return PostRecord(false) != nullptr;
    // The fields no longer show any row as it is.
    FScheduledRow = nullptr;
    emit OnCancel(item);
    return true;
}

void TListViewEdit::Cancel() {
    QTreeWidgetItem* selected = SelectedRows().value(0);
    if (!Allows(OnBeforeCancel, selected))
        return;
    ForgetRecord();
    SelectItemInitDef();
    emit OnCancel(selected);
}

void TListViewEdit::Delete() {
    const TRows rows = SelectedRows();
    if (!rows.isEmpty() && Allows(OnDeleteQuery, rows.size() == 1 ? rows.first() : nullptr)) {
        ForgetRecord();
        ChangedAnyTime = true;
        if (rows.size() == 1)
            DeleteOne(rows.first());
        else
            DeleteSeveral(rows);
    }
    ReportCount(SelectedRows().value(0));
}

void TListViewEdit::Clone(QTreeWidgetItem* item) {
    if (!item || !OnClone)
        return;
    PostAskIfChanged(item);
    if (FChanged) {
        ShowWarning("Der Eintrag kann erst kopiert werden, wenn die Änderungen gespeichert oder verworfen sind.");
        return;
    }
    QTreeWidgetItem* copy = item->clone();
    FListView.insertTopLevelItem(FListView.indexOfTopLevelItem(item) + 1, copy);
    if (OnClone(item, copy))
        ChangedAnyTime = true;
    else
        delete copy;
}

void TListViewEdit::SelectItemInit() {
    AllowSetChanged = Enabled = FFirstSelection = true;
    ChangedAnyTime = false;
    ForgetRecord();
    SelectItem(nullptr, false);
}

void TListViewEdit::SelectItemInitDef() {
    QTreeWidgetItem* selected = SelectedRows().value(0);
    SelectItem(selected, selected != nullptr);
}

void TListViewEdit::SelectItem(QTreeWidgetItem* item, bool selected) {
    if (std::exchange(FFirstSelection, false))
        ReportCount(nullptr);
    StopTimer();
    if (!Enabled || QCoreApplication::closingDown())
        return;

    // A click on another row is two events, and the second must not ask again.
    if (FRejected)
        FRejected = !selected;
    else if (PostAskIfChanged(item))
        FollowSelection(selected ? item : nullptr);
    else
        FRejected = true;
}

bool TListViewEdit::IsUnique(int itemIndexOfKey, QTreeWidgetItem* item) const {
    return itemIndexOfKey == -1 || (item && FListView.topLevelItem(itemIndexOfKey) == item);
}

void TListViewEdit::ItemWasChecked(const QTreeWidgetItem& item) {
    FWasChecked = item.checkState(0) == Qt::Checked;
}

bool TListViewEdit::CheckedChanged(const QTreeWidgetItem& item) const {
    return FWasChecked != (item.checkState(0) == Qt::Checked);
}

bool TListViewEdit::DeleteQueryMsg(const QString& singularName, const QString& pluralName,
                                   const QTreeWidgetItem* item) const {
    const TRows rows = SelectedRows();
    if (rows.size() > 1)
        return Confirm(Format("%d %s aus Liste löschen?", rows.size(), pluralName));
    if (!item)
        item = rows.value(0);
    return item && Confirm(Format("%s \"%s\" aus Liste löschen?", singularName, item->text(0)));
}

bool TListViewEdit::Search(const QString& toSearch) {
    PostAskIfChanged(SelectedRows().value(0));
    ForgetRecord();
    New();
    if (!toSearch.isEmpty() || !FShowsAll) {
        FShowsAll = toSearch.isEmpty();
        const TWaitCursor hourglass;
        FListView.clear();
        emit OnSearchAddFound(toSearch);
        if (FListView.topLevelItemCount() == 1) {
            ListViewSelectItem(FListView, 0);
            LoadScheduled();
        } else {
            ReportCount(nullptr);
        }
    }
    return FListView.topLevelItemCount() > 0;
}

void TListViewEdit::SearchAll() {
    Search({});
}

void TListViewEdit::AddAll() {
    FShowsAll = false;
    SearchAll();
}

QString TListViewEdit::FormatItemsCount(int selectedItemNr, int itemsCount) {
    return Format("%s / %d", selectedItemNr == -1 ? QString("Neu") : QString::number(selectedItemNr), itemsCount);
}

TItemsCountTexts TListViewEdit::FormatItemsCount(int selectedItemNr, int itemsCount, const TRecordNames& names) const {
    const qsizetype selected = SelectedRows().size();
    TItemsCountTexts texts;
    if (selectedItemNr == -1)
        texts.Position = names.New;
    else if (selected == 0)
        texts.Position = Format("%d %s", itemsCount, itemsCount == 1 ? names.Singular : names.Plural);
    else if (selected == 1)
        texts.Position = Format("%s %d von %d", names.Singular, selectedItemNr, itemsCount);
    else
        texts.Position = Format("%s von %d", Format("%d %s", selected, names.Plural), itemsCount);
    if (selected > 1)
        texts.MultiSelectInfo = Format("Geänderte Einstellungen wirken sich auf %d %s aus.", selected, names.Plural);
    return texts;
}

TRows TListViewEdit::SelectedRows() const {
    TRows rows;
    for (const int index : ListViewSelectedIndexes(FListView))
        rows += FListView.topLevelItem(index);
    return rows;
}

TRows TListViewEdit::StillListed(TRows rows) const {
    QSet<QTreeWidgetItem*> listed;
    for (int index = 0; index < FListView.topLevelItemCount(); ++index)
        listed += FListView.topLevelItem(index);
    rows.removeIf([&](QTreeWidgetItem* row) { return !listed.contains(row); });
    return rows;
}

QTreeWidgetItem* TListViewEdit::EditedRow() const {
    return StillListed({FEditedRow}).value(0);
}

/// Turns Qt's one signal into an event for what lost the selection, and then one for what gained it.
void TListViewEdit::SelectionChanged() {
    const TRows now = SelectedRows();
    const TRows before = std::exchange(FSeenRows, now);
    if (FIgnoresSelection)
        return;
    const TRows lost = Without(before, now);
    const TRows gained = Without(now, before);
    if (!lost.isEmpty())
        SelectItem(StillListed(lost).value(0), false);
    if (!gained.isEmpty())
        SelectItem(gained.contains(FListView.currentItem()) ? FListView.currentItem() : gained.first(), true);
    // The same row is selected in a new place.
    if (lost.isEmpty() && gained.isEmpty() && !now.isEmpty())
        ReportCount(now.first());
}

void TListViewEdit::FollowSelection(QTreeWidgetItem* preferred) {
    FSeenRows = FEditedRows = SelectedRows();
    if (preferred && !FEditedRows.contains(preferred))
        FEditedRows = {preferred};
    FEditedRow = preferred ? preferred : FEditedRows.value(0);
    FChanged = false;
    FNewByUser = FInNew;

    const bool loads =
        FEditedRow ? FEditedRow != FScheduledRow : isSignalConnected(QMetaMethod::fromSignal(&TListViewEdit::OnNew));
    FScheduledRow = FEditedRow;
    if (loads)
        FTimer.start();
}

void TListViewEdit::StopTimer() {
    if (FTimer.isActive())
        FScheduledRow = nullptr;
    FTimer.stop();
}

void TListViewEdit::ForgetRecord() {
    FTimer.stop();
    FChanged = FRejected = false;
    FEditedRow = FScheduledRow = nullptr;
    FEditedRows.clear();
}

void TListViewEdit::LoadScheduled() {
    FTimer.stop();
    if (!Enabled)
        FScheduledRow = nullptr;
    else if (QTreeWidgetItem* row = StillListed({FScheduledRow}).value(0))
        LoadRow(row);
    else if (!ListViewHasSelection(FListView))
        LoadNew();
}

void TListViewEdit::LoadRow(QTreeWidgetItem* row) {
    const QScopedValueRollback filling(AllowSetChanged, false);
    FChanged = false;
    emit OnSelectItem(row);
    ReportCount(row);
    EnableButtons(false, true);
}

void TListViewEdit::LoadNew() {
    const QScopedValueRollback filling(AllowSetChanged, false);
    FChanged = false;
    emit OnNew(FNewByUser);
    ReportCount(nullptr);
    EnableButtons(true, false);
}

void TListViewEdit::EnableButtons(bool post, bool remove) {
    emit OnEnablePost(post);
    emit OnEnableCancel(false);
    emit OnEnableDelete(remove);
}

void TListViewEdit::ReportCount(QTreeWidgetItem* row) {
    emit OnItemsCountChanged(row ? FListView.indexOfTopLevelItem(row) + 1 : -1, FListView.topLevelItemCount());
}

QTreeWidgetItem* TListViewEdit::PostRecord(bool asNew) {
    if (!Allows(OnPostCheck, EditedRow()))
        return nullptr;
    ChangedAnyTime = true;
    FChanged = FRejected = false;

    const TRows rows = asNew || !EditedRow() ? TRows{new QTreeWidgetItem(&FListView)} : StillListed(FEditedRows);
    emit OnPost(rows.first());
    emit OnPostMulti(rows);
    EnableButtons(false, ListViewHasSelection(FListView));
    return rows.first();
}

bool TListViewEdit::PostAndSelect(bool asNew) {
    const bool appends = asNew || !EditedRow();
    QTreeWidgetItem* posted = PostRecord(asNew);
    if (!posted)
        return false;
    if (appends) {
        FListView.setCurrentItem(posted, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        FListView.scrollToItem(posted);
    } else if (!posted->isSelected()) {
        // The record had been rejected, and the selection has moved on without the fields.
        SelectItemInitDef();
    }
    return true;
}

void TListViewEdit::DeleteSeveral(const TRows& rows) {
    const QScopedValueRollback ignoring(FIgnoresSelection, true);
    FListView.selectionModel()->clear();
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        emit OnDelete(*row);
        delete *row;
        emit OnAfterDelete();
    }
    SelectItem(nullptr, false);
}

void TListViewEdit::DeleteOne(QTreeWidgetItem* row) {
    emit OnDelete(row);
    ListViewDeleteItem(FListView, FListView.indexOfTopLevelItem(row), false);
    emit OnAfterDelete();
}
