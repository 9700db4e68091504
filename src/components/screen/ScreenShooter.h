#pragma once

#include <QImage>
#include <QObject>

/// Takes a picture of the screen area that the user marks, with the program's own windows out of the way.
/// A modal dialog that calls it must be a THideableDialog.
class TScreenShooter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// False when the user cancelled or marked no area.
    bool TakePartialShot();
    bool HasScreenShot() const { return FHasScreenShot; }
    /// False without a screenshot.
    bool ScreenShotToClipbrd() const;

    QImage ScreenShot;

signals:
    /// After the windows have gone, and after they are back, whatever the result.
    void OnBeforePartialShot();
    void OnAfterPartialShot();

private:
    bool FHasScreenShot = false;
};
