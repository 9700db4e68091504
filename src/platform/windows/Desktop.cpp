#include "platform/Desktop.h"

#include "platform/windows/Com.h"
#include "platform/windows/Win32.h"

#include <QWidget>
#include <QWindow>

#include <shobjidl.h>

namespace {

// Commands of the task bar.
constexpr WPARAM MinimizeAllCommand = 415;
constexpr WPARAM UndoMinimizeAllCommand = 416;

constexpr UINT AnswerTimeoutMs = 1000;

HWND TaskBar() {
    return FindWindowW(L"Shell_TrayWnd", nullptr);
}

HWND HandleOf(const QWidget& widget) {
    return reinterpret_cast<HWND>(widget.window()->winId());
}

} // namespace

void ActivateWindow(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (!window.isVisible())
        return;
    window.raise();
    // Windows grants this because the sender of a message has passed its right on; see BroadcastMessage.
    SetForegroundWindow(HandleOf(window));
    window.activateWindow();
}

void MinimizeAllWindows(bool minimize) {
    if (const HWND bar = TaskBar()) {
        SendMessageTimeoutW(bar, WM_COMMAND, minimize ? MinimizeAllCommand : UndoMinimizeAllCommand, 0,
                            SMTO_ABORTIFHUNG, AnswerTimeoutMs, nullptr);
    }
}

void ShowTaskBar(bool show) {
    if (const HWND bar = TaskBar())
        ShowWindow(bar, show ? SW_SHOWNA : SW_HIDE);
}

void ShowTaskBarProgress(QWidget& window, int percent) {
    const auto bar = CreateComObject<ITaskbarList3>(__uuidof(TaskbarList));
    if (!bar || FAILED(bar->HrInit()))
        return;
    if (percent > 0)
        bar->SetProgressValue(HandleOf(window), percent, 100);
    else
        bar->SetProgressState(HandleOf(window), TBPF_NOPROGRESS);
}

void DragWindow(QWidget& widget) {
    // Posted, so that the system's moving loop does not run inside the caller's mouse event.
    ReleaseCapture();
    PostMessageW(HandleOf(widget), WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

QMargins FrameMargins(QWidget& window) {
    // Qt takes the frame from the window's style as soon as it has made the window.
    window.winId();
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}
