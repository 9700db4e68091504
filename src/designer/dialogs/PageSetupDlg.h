#pragma once

#include "designer/dialogs/ChooserDlg.h"
#include "menu/controls/QivTabSheetProp.h"

class QLineEdit;
class QTreeWidgetItem;
class TRecordList;

/// Edits the list of a page object's pages. It only describes the new list; the caller applies it.
class TPageSetupDlg : public TChooserDlg {
    Q_OBJECT

public:
    explicit TPageSetupDlg(const TGormPathList& paths, QWidget* parent = nullptr);

    void DisplayPages(const QList<TQivTabSheet*>& pages);
    TQivTabSheetPropList NewPages() const;

    void accept() override;
    void reject() override;

private:
    QWidget* BuildMoreButton();
    void AddLanguageCodesField(const QString& iniName);
    void ConnectList();
    void ShowRecord(const QTreeWidgetItem& row);
    bool CheckRecord();
    void PostRecord(QTreeWidgetItem* row);

    TRecordList* FPages;
    QLineEdit* FTitle = nullptr;
    QLineEdit* FLanguageCodes = nullptr;
};
