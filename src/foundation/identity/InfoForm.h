#pragma once

#include <QDialog>

class TRegMasterDlg;

/// The about box. A click on the program's icon copies what the vendor's support wants to know.
class TInfoForm : public QDialog {
    Q_OBJECT
public:
    TInfoForm(const TRegMasterDlg& identity, QWidget* parent);

private:
    QWidget* CreateHeader();
    QLayout* CreateContact() const;
    void CopyAppInfo() const;

    const TRegMasterDlg& FIdentity;
};
