#pragma once

#include <QObject>
#include <QTimer>

class QWidget;
class TProject;
class TRelease;

/// Brings the editor back when the player of a test run ends and says so. The release dialog, when it is showing,
/// comes in front of the main window, but only once the main window is really back: a window manager restores a
/// minimised window later than it is asked to, and would then put it over the dialog.
class TRestoreCaller : public QObject {
public:
    /// The three have to outlive this object.
    TRestoreCaller(const TProject& project, QWidget& window, TRelease& release);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Restore();
    void BringReleaseToFront();

    const TProject& FProject;
    QWidget& FWindow;
    TRelease& FRelease;
    /// Without a window manager the main window may never report that it is active again.
    QTimer FGiveUp;
};
