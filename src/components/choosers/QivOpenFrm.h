#pragma once

#include "components/choosers/QivOpenDlg.h"

#include <QDialog>
#include <QTimer>

class QDialogButtonBox;
class QTabWidget;
class TFileList;
class TFilePage;
class TPictureBox;
class TShippedPage;
class TUserPage;

/// The window of TQivOpenDlg.
class TQivOpenFrm : public QDialog {
    Q_OBJECT
public:
    TQivOpenFrm(TQivOpenDlg& dialog, const TCustomIniFile& ini, QWidget* parent);

    TQivOpenPage ActivePage() const;
    QImage ClipboardImage() const;
    void SaveToIni(TCustomIniFile& ini) const;

    /// Closes only with a file or a picture; a selected folder is opened.
    void accept() override;
    void done(int result) override;

private:
    void AddFilePage(TFilePage* page, const QString& caption);
    void AddClipboardPage();
    QDialogButtonBox* CreateButtons();
    void ShowPage(int page);
    bool AcceptList(TFileList& list);

    TQivOpenDlg& FDialog;
    QTabWidget* FPages;
    TUserPage* FUser;
    // These two are null when the dialog has no such page.
    TShippedPage* FShipped = nullptr;
    TPictureBox* FClipboard = nullptr;
    /// Lets the mouse button come up before the window closes, so that nothing below it is clicked.
    QTimer FDoubleClickFixTimer;
};
