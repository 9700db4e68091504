#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TActionList;
class TEntryPanel;
class TQivTranslateList;
struct TQivTranslateItem;

/// Lists the texts of a language file under a filter, and lets the user translate the selected one. What is typed
/// reaches the list when it is posted, at the latest when another text is shown.
class TTranslationEditor : public QWidget {
    Q_OBJECT
public:
    /// Adds acPost, acCancel, acNext and acNextError.
    TTranslationEditor(TQivTranslateList& translateList, TActionList& actions);

    /// Shows the list afresh and without a filter. What was typed and not posted is dropped.
    void Reload();
    void ShowLanguageName();

    /// Does nothing when nothing was typed.
    void Post();

signals:
    void OnEdited();
    void OnPosted();

private:
    void CreateList();
    void FillList();
    TQivTranslateItem* ItemOf(const QTreeWidgetItem* row) const;
    void ShowRow(QTreeWidgetItem* row);
    void SetTyped(bool typed);
    void Discard();
    void GoTo(int index);
    void GoToNext();
    void GoToNextError();
    std::optional<int> FindNextError() const;

    TQivTranslateList& FTranslateList;
    TActionList& FActions;
    QLineEdit* FFilter;
    QTreeWidget* FList;
    TEntryPanel* FEntry;
    /// The row that FEntry shows.
    QTreeWidgetItem* FRow = nullptr;
    bool FTyped = false;
};
