#pragma once

#include "foundation/settings/QivIni.h"
#include "publishing/ftp/FtpUpload.h"

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TFindingsView;
class TFtpServerBox;
class TQivProgressBar;

/// Lets the user choose among a list of files and sends them to an FTP server.
class TFTPUploadDlg : public QDialog {
    Q_OBJECT
public:
    /// Without a settings file nothing is remembered.
    explicit TFTPUploadDlg(QString iniName = {}, TQivIniFormat iniFormat = sifUnicode, QWidget* parent = nullptr);

    /// `ftpDir` takes either separator.
    void AddFile(const QString& fileName, const QString& ftpDir, bool checked, const QString& destFileName = {});
    void AddFiles(const QStringList& fileNames, const QString& ftpDir, bool checked);

    /// Whether the options for lower-case names are offered; at first they are.
    void SetShowCaseChange(bool show);

    /// During an upload this asks first.
    void done(int result) override;

private:
    QWidget* CreateFileBox();
    QLayout* CreateProgress();
    void FollowCheck(const QTreeWidgetItem* row);
    void ShowCheckedSize();
    bool CheckInput();
    void UploadOrAbort();
    void Upload();
    bool ConfirmAbort();
    void SetUploading(bool uploading);
    void ShowProgress(const TFtpProgress& progress);

    const QString FIniName;
    const TQivIniFormat FIniFormat;
    TFtpFileList FFiles;
    qint64 FCheckedSize = 0;
    bool FIsUploading = false;
    bool FAbortUpload = false;
    QElapsedTimer FSinceStart;

    TFtpServerBox* FServerBox;
    QTreeWidget* FFileList;
    QLabel* FSize;
    TFindingsView* FMessages;
    TQivProgressBar* FFileBar;
    TQivProgressBar* FOverallBar;
    QLabel* FOverall;
    QLabel* FSpeed;
    QWidget* FFileBox = nullptr;
    QPushButton* FUpload = nullptr;
};
