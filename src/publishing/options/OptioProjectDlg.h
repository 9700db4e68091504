#pragma once

#include "publishing/options/OptionInputs.h"
#include "publishing/options/SettingsAbsDlg.h"

class QLabel;

/// Edits the options and passwords of the open project, which gets them on OK. Create it for one use.
class TOptioProjectDlg : public TSettingsAbsDlg {
    Q_OBJECT

public:
    explicit TOptioProjectDlg(TEditorContext& context, QWidget* parent = nullptr);

    /// True for OK. It starts at the control of that name, and in a list at that row; without one on `activePage`.
    bool Execute(int activePage, const QString& selControl = {}, int selListViewItem = -1);

    /// Counts the nodes of the tree from its top, at every depth.
    int ActivePage() const;

protected:
    void DoOK() override;
    void ShowPage(const QString& name) override;

private:
    void AddPage(const QString& name, QLayout* content, int helpContext);
    void TurnTo(QWidget& control);
    bool CheckExeName();
    bool PostRecords();

    TOptionInputs FInputs;
    QTreeWidget* FTree;
    QStackedWidget* FPages;
    QLabel* FTitle;
    QList<QTreeWidgetItem*> FNodes;
};
