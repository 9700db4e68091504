#include "components/screen/HiddenWindows.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>

namespace {

int OwnerCount(const QWidget* window) {
    return window->parentWidget() ? OwnerCount(window->parentWidget()->window()) + 1 : 0;
}

} // namespace

int THideableDialog::exec() {
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    setModal(true);
    setResult(Rejected);
    show();
    loop.exec(QEventLoop::DialogExec);
    return result();
}

THiddenWindows::THiddenWindows(QWidgetList windows) : FActiveWindow(QApplication::activeWindow()) {
    // A dialog has to return after the window that it belongs to.
    std::ranges::sort(windows, {}, OwnerCount);
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowType() != Qt::ToolTip)
            FWindows += window;
    }
    for (QWidget* window : FWindows) {
        // A window that was never moved by the program would be placed anew.
        window->setAttribute(Qt::WA_Moved);
        window->hide();
    }
}

THiddenWindows::~THiddenWindows() {
    for (QWidget* window : FWindows) {
        if (window)
            window->show();
    }
    if (FActiveWindow)
        FActiveWindow->activateWindow();
}
