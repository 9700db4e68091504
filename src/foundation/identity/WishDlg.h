#pragma once

#include <QDialog>

class TRegMasterDlg;

/// Invites the user to send a wish to the vendor and, when there is a page for it, to rate the program.
class TWishDlg : public QDialog {
    Q_OBJECT
public:
    TWishDlg(TRegMasterDlg& identity, QWidget* parent);

private:
    QLayout* CreateWishSection();
    QLayout* CreateRatingSection();
    void OpenFeedbackPage() const;

    TRegMasterDlg& FIdentity;
};
