#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class TJixWebBrowser;

/// Searches the page of one browser, and stays open beside it.
class TWebFindDlg : public QDialog {
    Q_OBJECT
public:
    explicit TWebFindDlg(TJixWebBrowser& browser);

    void done(int result) override;

private:
    void Find(bool backward);

    TJixWebBrowser& FBrowser;
    QLineEdit* FText;
    QCheckBox* FMatchCase;
    QLabel* FNotFound;
};

/// Opens the browser's find dialog with its last search, or brings it to the front.
void ShowFindDialog(TJixWebBrowser& browser);
