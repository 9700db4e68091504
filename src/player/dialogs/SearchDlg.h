#pragma once

#include "foundation/tables/BooleanList.h"

#include <QObject>

#include <functional>

class TCustomIniFile;
class TSearchForm;

/// Where a search starts: at the present position, at the top, or behind the last hit.
enum TSearchPart { ssFromSel, ssFromFirst, ssGoOn };

/// What the owner of the dialog reports of one search.
struct TSearchResult {
    /// It has found and selected a match.
    bool Found = false;
    /// It went on from the end to the beginning.
    bool EndReached = false;
    bool FirstSelReached = false;
};

using TSearchEvent = std::function<TSearchResult(const QString& searchText, const QString& searchIn, TSearchPart part)>;

/// Asks what to search for and remembers it. The searching is left to OnSearch.
class TSearchDlg : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// True when the last search found something.
    bool Execute();

    void LoadFromIni(const TCustomIniFile& ini, const QString& section);
    void SaveToIni(TCustomIniFile& ini, const QString& section) const;

    /// For OnSearch to call while it works.
    void ShowProgressPos(qint64 position, qint64 max);

    QString Caption;
    /// The places to search in; without any, the dialog does not ask.
    QStringList SearchIn;
    /// The captions and the states of further check boxes.
    QStringList Options;
    TBooleanList OptionsValues;
    bool HelpBtn = true;
    /// The dialog speaks of filtering, and takes an empty text.
    bool Filter = false;
    bool ShowProgress = false;
    bool ShowFromSelection = false;
    /// Tells OnSearch that it does not continue the previous search.
    bool NewSearch = false;

    TSearchEvent OnSearch;

signals:
    void OnFound();

private:
    friend class TSearchForm;

    /// Newest first.
    QStringList FSearchMRU;
    int FSearchInIndex = 0;
    QString FSearchInField;
    bool FSearchInFieldInitDone = false;
    bool FSearchFromSelection = true;
    TSearchForm* FOpenForm = nullptr;
};
