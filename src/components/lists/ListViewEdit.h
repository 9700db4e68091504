#pragma once

#include <QTimer>
#include <QTreeWidget>

#include <functional>

/// What a list's records are called in the user's language.
struct TRecordNames {
    QString New;
    QString Plural;
    QString Singular;
};

/// The position in a list as text, and a note that is empty unless several rows are selected.
struct TItemsCountTexts {
    QString Position;
    QString MultiSelectInfo;
};

/// Makes a record editor of a list view and some input fields. It follows the list's selection by itself; the host
/// moves values between row and fields in the events, calls SetChanged(true) for each edit of a field, and connects its
/// buttons to New, Post, Cancel and Delete.
///
/// A record that fails its check while another row is being selected stays in the fields, and still belongs to its own
/// row.
class TListViewEdit : public QObject {
    Q_OBJECT

public:
    using TRows = QList<QTreeWidgetItem*>;
    /// Without a handler the answer is yes.
    using TQuery = std::function<bool(QTreeWidgetItem* item)>;

    /// It ends with the list.
    explicit TListViewEdit(QTreeWidget* listView);

    /// The fields differ from the row. Setting it does nothing while AllowSetChanged is off.
    bool Changed() const { return FChanged; }
    void SetChanged(bool changed);
    void ChangedAllFalse();

    void New();
    /// False when OnPostCheck refuses.
    bool Post();
    bool PostAsNew();
    /// `item` is handed to OnPostQuery and OnCancel. False when the record was to be posted, and refused.
    bool PostAskIfChanged(QTreeWidgetItem* item = nullptr);
    void Cancel();
    void Delete();
    void Clone(QTreeWidgetItem* item);

    /// Starts afresh with a new record; for after the list was filled.
    void SelectItemInit();
    /// Follows the selection as it stands.
    void SelectItemInitDef();
    /// A row has gained or lost the selection. The fields follow after a moment, when the selection has settled.
    void SelectItem(QTreeWidgetItem* item, bool selected);
    /// Whether the fields are still to follow.
    bool IsLoadPending() const { return FTimer.isActive(); }

    /// For OnPostCheck: whether a key that was found in that row (-1 for none) may be given to `item`.
    bool IsUnique(int itemIndexOfKey, QTreeWidgetItem* item) const;
    /// Remembers a row's check box, and compares with that.
    void ItemWasChecked(const QTreeWidgetItem& item);
    bool CheckedChanged(const QTreeWidgetItem& item) const;
    /// The standard question for OnDeleteQuery.
    bool DeleteQueryMsg(const QString& singularName, const QString& pluralName, const QTreeWidgetItem* item) const;

    /// Has OnSearchAddFound refill the list; true when it then has rows. The empty text does so only once in a row.
    bool Search(const QString& toSearch);
    void SearchAll();
    /// Refills the list with all rows in any case.
    void AddAll();

    /// "2 / 5" or "Neu / 5".
    static QString FormatItemsCount(int selectedItemNr, int itemsCount);
    /// "Feld 2 von 5", "3 Felder von 5" or "5 Felder".
    TItemsCountTexts FormatItemsCount(int selectedItemNr, int itemsCount, const TRecordNames& names) const;

    /// Off while the fields are being filled.
    bool AllowSetChanged = true;
    /// Without it the selection is not followed and nothing is asked.
    bool Enabled = true;
    /// Something was posted, deleted or cloned since the last reset.
    bool ChangedAnyTime = false;

    /// The item is null for a new record.
    TQuery OnPostCheck;
    TQuery OnPostQuery;
    TQuery OnBeforeCancel;
    /// The item is null for several rows.
    TQuery OnDeleteQuery;
    /// Completes the copy; false drops it.
    std::function<bool(QTreeWidgetItem* sourceItem, QTreeWidgetItem* newItem)> OnClone;

signals:
    void OnNew(bool calledByUser);
    void OnSelectItem(QTreeWidgetItem* item);
    void OnPost(QTreeWidgetItem* item);
    void OnPostMulti(const QList<QTreeWidgetItem*>& items);
    void OnCancel(QTreeWidgetItem* item);
    /// Comes while the row still exists.
    void OnDelete(QTreeWidgetItem* item);
    void OnAfterDelete();
    void OnEnablePost(bool enable);
    void OnEnableCancel(bool enable);
    void OnEnableDelete(bool enable);
    /// Asks for the rows that match; for the empty text, all.
    void OnSearchAddFound(const QString& toSearch);
    /// The number counts from 1, and is -1 for a new record.
    void OnItemsCountChanged(int itemNr, int itemsCount);

private:
    TRows SelectedRows() const;
    TRows StillListed(TRows rows) const;
    QTreeWidgetItem* EditedRow() const;

    void SelectionChanged();
    void FollowSelection(QTreeWidgetItem* preferred);
    void StopTimer();
    void ForgetRecord();
    void LoadScheduled();
    void LoadRow(QTreeWidgetItem* row);
    void LoadNew();
    void EnableButtons(bool post, bool remove);
    void ReportCount(QTreeWidgetItem* row);

    /// Gives the first row that was written, or null.
    QTreeWidgetItem* PostRecord(bool asNew);
    bool PostAndSelect(bool asNew);
    void DeleteSeveral(const TRows& rows);
    void DeleteOne(QTreeWidgetItem* row);

    QTreeWidget& FListView;
    QTimer FTimer;
    // The host may have deleted any of these rows, so they pass StillListed before they are used.
    /// The selection that was last heard of.
    TRows FSeenRows;
    /// The row in the fields, null for a new record, and all the rows that a post writes.
    QTreeWidgetItem* FEditedRow = nullptr;
    TRows FEditedRows;
    /// The row that the timer is to load or has loaded.
    QTreeWidgetItem* FScheduledRow = nullptr;

    bool FChanged = false;
    bool FRejected = false;
    bool FFirstSelection = true;
    bool FIgnoresSelection = false;
    bool FInNew = false;
    bool FNewByUser = false;
    bool FWasChecked = false;
    bool FShowsAll = false;
};
