#pragma once

#include "foundation/tables/StringTable.h"

#include <QDialog>

class QComboBox;
class QTableWidget;

/// Edits a node's script: what the player does to the tabs of page objects when the node is chosen.
class TNodeActionsDlg : public QDialog {
    Q_OBJECT

public:
    /// `nodeCount` nodes are to get the result.
    TNodeActionsDlg(const TStringTable& script, int nodeCount, QWidget* parent = nullptr);

    /// What the grid holds, down to its last action.
    TStringTable Script() const;
    /// Always true for several nodes, since their scripts may have differed.
    bool DataChanged() const { return FDataChanged; }

private:
    void FillGrid(const TStringTable& script);
    void ShowCommandOfRow();
    void CommandChosen();

    QComboBox* FCommands;
    QTableWidget* FGrid;
    bool FDataChanged;
};
