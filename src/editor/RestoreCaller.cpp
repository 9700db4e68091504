#include "editor/RestoreCaller.h"

#include "foundation/files/Execute.h"
#include "menu/model/JixTypes.h"
#include "platform/ProgramMessages.h"
#include "project/Project.h"
#include "publishing/release/Release.h"

#include <QEvent>
#include <QWidget>

namespace {

/// Far longer than a window manager takes to restore a window.
constexpr int GiveUpMs = 2000;

} // namespace

TRestoreCaller::TRestoreCaller(const TProject& project, QWidget& window, TRelease& release)
    : FProject(project), FWindow(window), FRelease(release) {
    FGiveUp.setSingleShot(true);
    FGiveUp.setInterval(GiveUpMs);
    connect(&FGiveUp, &QTimer::timeout, this, &TRestoreCaller::BringReleaseToFront);
    // Another editor's player sends another number; one that arrives after the project was closed matches none.
    connect(new TMessageListener(RestoreCallerMessage, this), &TMessageListener::OnMessage, this, [this](int number) {
        if (FProject.IsOpen() && number == FProject.RestoreNumber())
            Restore();
    });
}

void TRestoreCaller::Restore() {
    const bool back = FWindow.isActiveWindow() && !FWindow.isMinimized();
    // Before the restore, which may activate the window at once.
    if (!back) {
        FWindow.installEventFilter(this);
        FGiveUp.start();
    }
    RestoreApplication(FWindow);
    if (back)
        BringReleaseToFront();
}

bool TRestoreCaller::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        FWindow.removeEventFilter(this);
        // Once the activation has been handled to its end.
        QMetaObject::invokeMethod(this, &TRestoreCaller::BringReleaseToFront, Qt::QueuedConnection);
    }
    return false;
}

void TRestoreCaller::BringReleaseToFront() {
    FWindow.removeEventFilter(this);
    FGiveUp.stop();
    FRelease.BringToFront();
}
