#pragma once

#include "player/dialogs/DialogTexts.h"
#include "player/dialogs/HeadlineForm.h"

class QCheckBox;
class QPlainTextEdit;
class QProgressBar;
class TDestinationRows;
class TQivUnzipDlg;
class TTranslator;
struct TUnzipResult;

/// The window of TQivUnzipDlg, which also does the unpacking.
class TQivUnzipForm : public THeadlineForm {
    Q_OBJECT
public:
    TQivUnzipForm(const TQivUnzipDlg& unzipDlg, const TCustomIniFile& lngIni, const TTranslator& tl, QWidget* parent);

public slots:
    /// Unpacks, and closes unless the folder is refused.
    void accept() override;
    /// While unpacking, this only ends the run.
    void reject() override;

private:
    void CreateOptions();
    void CreateStatus();
    void DescribeArchive();
    void ShowCompleteDestDir();
    void SetRunning(bool running);
    bool Unpack(const QString& folder);
    TUnzipResult Extract(const QString& folder);
    void StartProgram(const QString& folder);

    const TQivUnzipDlg& FUnzipDlg;
    const TCustomIniFile& FLngIni;
    const TTranslator& FTL;
    const TUnzipTexts FTexts;

    /// The folder in which everything of the archive lies; empty when there is no such folder.
    QString FZipMainPath;
    bool FRunning = false;
    bool FCancelByUser = false;

    TDestinationRows* FRows;
    QLabel* FCompleteDestDir;
    QCheckBox* FOverwrite;
    QCheckBox* FExecAfterUnzip;
    QLabel* FStatus;
    QLabel* FUnzipSize;
    QProgressBar* FProgressBar;
    QPlainTextEdit* FLog;
    QPushButton* FOk;
    QPushButton* FCancel;
};
