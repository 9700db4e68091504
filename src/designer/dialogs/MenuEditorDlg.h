#pragma once

#include "designer/dialogs/ChooserDlg.h"
#include "menu/model/QivMenu.h"

class QCheckBox;
class QLineEdit;
class QTreeWidgetItem;
class TEditorContext;
class TMenuEntriesBox;
class TRecordList;

/// Edits a copy of the project's menus, and shows the main menu that they make as its own.
class TMenuEditorDlg : public TChooserDlg {
    Q_OBJECT

public:
    explicit TMenuEditorDlg(TEditorContext& context, QWidget* parent = nullptr);

    const TMenuList& MenuList() const { return FMenuList; }
    bool DataChanged() const;

    void accept() override;
    void reject() override;

private:
    QWidget* BuildMenusBox();
    QLayout* BuildOptionsLine();
    void ConnectList();
    void FillList();
    TQivMenu& MenuOf(QTreeWidgetItem* row) const;

    /// These return to the menu that was being edited when its pending entry cannot be posted.
    void NewMenu(bool calledByUser);
    void SelectMenu(QTreeWidgetItem* row);
    bool SwitchEntriesTo(TQivMenu* menu);

    void PostMenu(QTreeWidgetItem* row);
    void DeleteMenu(QTreeWidgetItem* row);
    void TakeCheckBox(QTreeWidgetItem* row);
    void RefillMainMenu();
    void PreviewPopup(const QWidget& button);

    TMenuList FMenuList;
    /// A check box has changed; the lists know of all other changes.
    bool FFlagChanged = false;
    TRecordList* FMenus;
    TMenuEntriesBox* FEntries;
    QLineEdit* FName = nullptr;
    QLineEdit* FCaption = nullptr;
    QCheckBox* FInMainMenu;
    QMenuBar* FMainMenu;
    QMenu* FPopup;
};

/// Runs the editor. True when the menus have changed; the project is then marked unsaved.
bool ShowMenuEditor(TEditorContext& context, QWidget* parent);
