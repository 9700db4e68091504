#pragma once

#include "player/dialogs/SearchDlg.h"

class TContentNode;
class TFieldValues;
class TOpenMenu;

/// Finds and focuses the entries that have all search terms in one of their fields.
class TTreeSearch {
public:
    TTreeSearch(const TOpenMenu& menu, TFieldValues& fields);
    /// Stores the history of the dialog.
    ~TTreeSearch();
    Q_DISABLE_COPY_MOVE(TTreeSearch)

    /// Once the project is open.
    void Start();

    void ShowDialog();

    /// Goes on after the focused entry; false when no entry matches.
    bool SearchNext(const QString& text) const;

private:
    TSearchResult Search(const QString& text, const TContentNode* startNode) const;
    bool Matches(const TContentNode& node, const QString& text);

    const TOpenMenu& FMenu;
    TFieldValues& FFields;
    TSearchDlg FDialog;
    /// Each project has its own in the settings file. Empty until the dialog is first used.
    QString FSection;
    /// The last search, split once for all entries.
    QString FSearchText;
    QStringList FTerms;
};
