#include "platform/Desktop.h"
#include "platform/windows/Win32.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <commctrl.h>

namespace {

constexpr UINT FirstCommand = 1025;

/// An entry of a window's system menu. It follows the window when Qt gives that a new handle.
class TSystemMenuEntry : public QAction {
public:
    TSystemMenuEntry(QWidget& window, const QString& caption) : QAction(caption, &window) {
        for (const QObject* sibling : window.children())
            FCommand += sibling != this && dynamic_cast<const TSystemMenuEntry*>(sibling);
        window.installEventFilter(this);
        MoveTo(window.internalWinId());
    }

    ~TSystemMenuEntry() override { MoveTo(0); }

    bool eventFilter(QObject* window, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange)
            MoveTo(static_cast<QWidget*>(window)->internalWinId());
        else if (event->type() == QEvent::Show)
            Append();
        return false;
    }

private:
    void MoveTo(WId window) {
        if (FWindow)
            RemoveWindowSubclass(FWindow, HandleMessage, FCommand);
        FWindow = reinterpret_cast<HWND>(window);
        if (FWindow)
            SetWindowSubclass(FWindow, HandleMessage, FCommand, reinterpret_cast<DWORD_PTR>(this));
        Append();
    }

    /// A window has its menu only once it has a frame.
    void Append() const {
        const HMENU menu = FWindow ? GetSystemMenu(FWindow, false) : nullptr;
        if (!menu || GetMenuState(menu, FCommand, MF_BYCOMMAND) != UINT(-1))
            return;
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, FCommand, Wide(text()));
    }

    static LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR command,
                                          DWORD_PTR entry) {
        if (message != WM_SYSCOMMAND || wParam != command)
            return DefSubclassProc(window, message, wParam, lParam);
        QMetaObject::invokeMethod(reinterpret_cast<TSystemMenuEntry*>(entry), &QAction::trigger, Qt::QueuedConnection);
        return 0;
    }

    UINT FCommand = FirstCommand;
    HWND FWindow = nullptr;
};

} // namespace

QAction* AddSystemMenuEntry(QWidget& window, const QString& caption) {
    return new TSystemMenuEntry(window, caption);
}
