#pragma once

#include "menu/model/JixField.h"

#include <QDialog>

class QLabel;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFieldForm;
class TListViewEdit;

/// Edits a copy of a project's field definitions. It ends with mrOk when that is to replace them.
class TFelderDlg : public QDialog {
    Q_OBJECT

public:
    explicit TFelderDlg(TJixFieldList fields, QWidget* parent = nullptr);

    /// A field that was there before keeps its DataIdx, and a new one has none.
    const TJixFieldList& Fields() const { return FFields; }

    void accept() override;
    void reject() override;

private:
    QLayout* CreateListSide();
    QLayout* CreateFormSide();
    void ConnectController();

    TJixField* FieldOf(const QTreeWidgetItem* row) const;
    void RegisterField(TJixField& field, QTreeWidgetItem& row);
    void PostRow(QTreeWidgetItem* row);
    bool AskDelete(const QTreeWidgetItem* row) const;
    void AddDefaults();
    void MoveRow(bool up);
    void TakeOrderFromRows();
    void ShowPosition();

    TJixFieldList FFields;
    int FMaxFieldID = -1;
    QTreeWidget* FList;
    TListViewEdit* FController;
    TFieldForm* FForm;
    QLabel* FCount;
    QToolButton* FUp;
    QToolButton* FDown;
};
