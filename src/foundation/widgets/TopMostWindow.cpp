#include "foundation/widgets/TopMostWindow.h"

#include <QWindow>

TTopMostWindow::TTopMostWindow(QWidget& form) : QObject(&form), FForm(form) {}

void TTopMostWindow::SetAlwaysOnTop(bool onTop) {
    if (onTop == FAlwaysOnTop)
        return;
    emit OnBeforeChange();
    FAlwaysOnTop = onTop;
    ApplyAlwaysOnTop();
    emit OnAfterChange();
}

void TTopMostWindow::ApplyAlwaysOnTop() {
    // QWidget::setWindowFlag would hide the window, and so end a modal one.
    QWidget* window = FForm.window();
    window->overrideWindowFlags(window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, FAlwaysOnTop));
    if (QWindow* handle = window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, FAlwaysOnTop);
}
