#include "components/screen/ScreenShooter.h"

#include "components/screen/FrozenScreenDlg.h"
#include "components/screen/HiddenWindows.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>

namespace {

/// Lets the user drag the area to take.
class TPartialScreenShotDlg : public TFrozenScreenDlg {
public:
    TPartialScreenShotDlg() : TFrozenScreenDlg(Qt::LeftButton) {}

    /// Null when the area lacks width or height.
    QImage Region() const {
        const QRect area = MarkedArea();
        const QRect onScreen = area.isEmpty() ? QRect() : area & Desktop().rect();
        return onScreen.isEmpty() ? QImage() : Desktop().copy(onScreen);
    }
};

} // namespace

bool TScreenShooter::TakePartialShot() {
    FHasScreenShot = false;
    const auto after = qScopeGuard([this] { emit OnAfterPartialShot(); });
    const THiddenWindows hidden(QApplication::topLevelWidgets());
    emit OnBeforePartialShot();

    TPartialScreenShotDlg dialog;
    if (dialog.Execute()) {
        ScreenShot = dialog.Region();
        FHasScreenShot = !ScreenShot.isNull();
    }
    return FHasScreenShot;
}

bool TScreenShooter::ScreenShotToClipbrd() const {
    if (FHasScreenShot)
        QApplication::clipboard()->setImage(ScreenShot);
    return FHasScreenShot;
}
