#pragma once

#include "menu/model/JixTypes.h"
#include "publishing/drive/VirtualDrive.h"

#include <memory>

class TEditorContext;
class TWeitergabeDlg;

/// The editor's commands on the way to a medium: check, create and test, the virtual drive, the size, and burning.
class TRelease : public QObject {
    Q_OBJECT

public:
    explicit TRelease(TEditorContext& context);
    ~TRelease() override;

    /// For the return from a test run. False when the release dialog is not showing.
    bool BringToFront();

signals:
    void OnJumpToError(const TJumpToError& target);
    /// A null character stands for no drive.
    void OnVirtDriveChanged(QChar letter);

private:
    void EnableActions();
    void ShowReleaseDlg();
    void CloseReleaseDlg();
    void ShowVirtDriveDlg();
    void ShowBurnDlg();
    void ShowProjectSize();

    TEditorContext& FContext;
    TVirtualDrive FDrive;
    std::unique_ptr<TWeitergabeDlg> FDialog;
};
