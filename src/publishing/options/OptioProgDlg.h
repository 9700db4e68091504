#pragma once

#include "project/ProgramOptions.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class TEditExtStr;

/// Edits the editor's own options, and switches the autorun of hard disks.
class TOptioProgDlg : public QDialog {
    Q_OBJECT

public:
    explicit TOptioProgDlg(const TProgramOptions& options, QWidget* parent = nullptr);

    TProgramOptions Options() const;

private:
    QLayout* CreateOptionsPage(const TProgramOptions& options);
    QLayout* CreateAutorunPage();
    void SwitchAutorun(bool enable);
    void ShowAutorunStatus(bool enabled);

    TEditExtStr* FInfo1;
    TEditExtStr* FInfo2;
    QCheckBox* FAutoCreateDrive;
    QCheckBox* FOpenLast;
    QButtonGroup* FAutoSetProps;
    /// Only where the system has the hard disks' autorun.
    QLabel* FAutorunStatus = nullptr;
};
