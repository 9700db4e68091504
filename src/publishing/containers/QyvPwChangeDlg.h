#pragma once

#include <QDialog>

class QLineEdit;

/// Gives every container of a folder a new password.
class TQyvPwChangeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TQyvPwChangeDlg(QString iniName, QWidget* parent = nullptr);

    void done(int result) override;

private:
    bool CheckPasswords();
    void ChangePasswords();

    const QString FIniName;
    QLineEdit* FDir;
    QLineEdit* FTempDir;
    QLineEdit* FOldPassword;
    QLineEdit* FNewPassword;
    QLineEdit* FRepetition;
};
