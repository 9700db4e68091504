#include "platform/ProgramMessages.h"

#include "platform/windows/ObjectName.h"
#include "platform/windows/Win32.h"

#include <commctrl.h>

// A message is registered under its name and goes to all top-level windows, with the value as its second parameter.

namespace {

constexpr UINT AnswerTimeoutMs = 1000;

UINT MessageNamed(const QString& name) {
    return RegisterWindowMessageW(Wide(SystemObjectName(name)));
}

LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR awaited,
                               DWORD_PTR listener) {
    if (message != awaited)
        return DefSubclassProc(window, message, wParam, lParam);
    emit reinterpret_cast<TMessageListener*>(listener)->OnMessage(int(lParam));
    return 0;
}

} // namespace

TMessageListener::TMessageListener(const QString& name, QObject* parent) : QObject(parent) {
    const UINT message = MessageNamed(name);
    if (message == 0)
        return;
    // Hidden, but top-level: a message-only window gets no broadcasts.
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, WC_STATICW, nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                        nullptr, nullptr);
    SetWindowSubclass(window, HandleMessage, message, reinterpret_cast<DWORD_PTR>(this));
    connect(this, &QObject::destroyed, [window, message] {
        RemoveWindowSubclass(window, HandleMessage, message);
        DestroyWindow(window);
    });
}

void BroadcastMessage(const QString& name, int value) {
    // The receiver usually answers by coming to the front, which only the program in front can allow.
    AllowSetForegroundWindow(ASFW_ANY);
    if (const UINT message = MessageNamed(name))
        SendMessageTimeoutW(HWND_BROADCAST, message, 0, value, SMTO_ABORTIFHUNG, AnswerTimeoutMs, nullptr);
}
