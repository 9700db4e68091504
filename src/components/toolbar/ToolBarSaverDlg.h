#pragma once

#include "components/toolbar/CommandList.h"

#include <QDialog>

class QLabel;
class QToolButton;
class TWndStateSaver;

/// Lets the user choose and order the commands of a toolbar. Its caller fills the two lists and reads the result.
class TToolBarSaverDlg : public QDialog {
    Q_OBJECT

public:
    explicit TToolBarSaverDlg(QWidget* parent = nullptr);

    /// The commands that are not on the toolbar, with a separator that never leaves; and those that are.
    TCommandList* const lvAll;
    TCommandList* const lvSel;
    TWndStateSaver* const WndStateSaver;
    /// The user has asked for the toolbar as it was designed.
    bool RestToolBar = false;

private:
    QLayout* CreateMoveButtons();
    void ConnectList(TCommandList& list, TCommandList& other);
    void MoveSelected(TCommandList& from, TCommandList& to, int target);
    void MoveAll(TCommandList& from, TCommandList& to);
    void Move(TCommandList& from, const QList<int>& indexes, TCommandList& to, int target);
    void UpdateButtons();
    void Describe(const TCommandList& list);
    void Reset();

    QLabel* FHint;
    QToolButton* FAdd = nullptr;
    QToolButton* FRemove = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};
