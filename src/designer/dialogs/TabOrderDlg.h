#pragma once

#include <QDialog>

class QListWidget;
class TGormPathList;
class TWinControl;

/// Puts the windowed objects of one container into the order in which the player's focus moves through them.
class TTabOrderDlg : public QDialog {
    Q_OBJECT

public:
    TTabOrderDlg(const TWinControl& container, const TGormPathList& paths, QWidget* parent = nullptr);

    /// Gives the objects the order of the list.
    void Apply() const;

private:
    QLayout* BuildMoveButtons();
    /// How much of a move by that many lines the selected one can make.
    int Reach(int lines) const;

    const TWinControl& FContainer;
    QListWidget* FObjects;
};
