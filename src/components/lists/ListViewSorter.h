#pragma once

#include "foundation/text/CompareValues.h"

#include <QTreeWidget>

#include <functional>
#include <optional>

class TCustomIniFile;

enum TSortDirection { sdAscending, sdDescending };

/// Sorts a list view when a column's header is clicked, shows the direction there, and searches its captions.
/// The rows keep their identity and selection, and the view sends no signal while they move.
class TListViewSorter : public QObject {
    Q_OBJECT

public:
    /// It ends with the list, whose own sorting has to stay off.
    explicit TListViewSorter(QTreeWidget* listView);

    int SortColumn() const { return FSortColumn; }
    TSortDirection SortDirection() const { return FSortDirection; }
    /// Also sorts.
    void SetSortDirection(TSortDirection direction);

    /// Each column keeps a direction of its own, which a second click reverses.
    bool ToggleDirection() const { return FColumnAscending.has_value(); }
    void SetToggleDirection(bool toggle);

    /// As a click on the column's header does. A negative column is the present one, so Sort(-1, false) sorts again.
    void Sort(int column, bool toggle = true);
    void Sort(int column, TSortDirection direction);
    /// Below 0 when `item1` comes first in the present order.
    int Compare(const QTreeWidgetItem& item1, const QTreeWidgetItem& item2, TContentType contentType) const;
    void RemoveSortColImg();

    /// The keys begin with the names of the list's parent and of the list.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section, bool defaultAscending = true,
                     int defaultCol = 0);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// These select a row whose caption contains the text, and return its index or -1.
    int SearchPart(const QString& toSearch);
    int SearchPartNext();
    /// The next search begins after the selected row.
    void ClearSearch();
    bool SearchPartFound() const { return FSearch.Found >= 0; }
    bool SearchPartHasNext() const { return FSearch.Next >= 0; }
    bool SearchPartFoundMinTwo() const { return FSearch.FoundMinTwo; }
    bool SearchCleared() const { return FSearch.Cleared; }

    /// What each column holds; those beyond the end hold text.
    QList<TContentType> ContentTypes;
    /// May replace the texts that are compared.
    std::function<void(int sortColumn, QString& value1, QString& value2, const QTreeWidgetItem& item1,
                       const QTreeWidgetItem& item2)>
        OnBeforeCompare;

signals:
    void OnAfterSort();
    void OnSearchStateChanged();

private:
    /// Where the incremental search stands.
    struct TSearch {
        QString Text;
        int Found = -1;
        int Next = -1;
        bool FoundMinTwo = false;
        bool Cleared = false;
    };

    void ReorderRows();
    QString KeyPrefix() const;
    void ShowHit(int index);

    QTreeWidget& FListView;
    int FSortColumn = 0;
    bool FWasSorted = false;
    TSortDirection FSortDirection = sdAscending;
    std::optional<QHash<int, bool>> FColumnAscending;
    TSearch FSearch;
};
