#pragma once

#include "publishing/ftp/FtpUpload.h"

#include <QGroupBox>

class QCheckBox;
class QLineEdit;

/// The input fields for the settings of an upload.
class TFtpServerBox : public QGroupBox {
public:
    TFtpServerBox();

    TFtpSettings Settings() const;
    void SetSettings(const TFtpSettings& settings);
    void SetShowCaseChange(bool show) { FCaseChange->setVisible(show); }

    /// Tells the user when no server is named.
    bool CheckServer();

private:
    QLineEdit* FServer;
    QLineEdit* FUser;
    QLineEdit* FPassword;
    QLineEdit* FRemoteDir;
    QCheckBox* FPassive;
    QCheckBox* FLowerFileName;
    QCheckBox* FLowerPath;
    QWidget* FCaseChange;
};
