#include "platform/Desktop.h"
#include "platform/linux/Xcb.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <optional>
#include <string_view>
#include <utility>

namespace {

/// The window manager, reached through the X server's standard hints.
class TWindowManager {
public:
    /// Nothing on Wayland and without a display.
    static std::optional<TWindowManager> Find() {
        xcb_connection_t* connection = X11Connection();
        return connection ? std::optional(TWindowManager(connection)) : std::nullopt;
    }

    ~TWindowManager() { xcb_flush(FConnection); }

    /// From the bottom to the top.
    QList<xcb_window_t> Windows() const { return List(FRoot, "_NET_CLIENT_LIST_STACKING"); }

    bool IsOfType(xcb_window_t window, std::string_view type) const {
        return List(window, "_NET_WM_WINDOW_TYPE").contains(AtomNamed(type));
    }
    bool IsTaskBar(xcb_window_t window) const { return IsOfType(window, "_NET_WM_WINDOW_TYPE_DOCK"); }

    bool CanBeMinimized(xcb_window_t window) const {
        return !IsTaskBar(window) && !IsOfType(window, "_NET_WM_WINDOW_TYPE_DESKTOP") &&
               List(window, "WM_STATE").value(0) == NormalState;
    }

    void Minimize(xcb_window_t window) const { Ask("WM_CHANGE_STATE", window, IconicState); }

    /// An application's own request would be turned down, but not one made on the user's behalf.
    void Activate(xcb_window_t window) const { Ask("_NET_ACTIVE_WINDOW", window, OnBehalfOfUser); }

    /// The server shows the windows of our save set again when this program ends, also by a crash.
    void Hide(xcb_window_t window) const {
        xcb_change_save_set(FConnection, XCB_SET_MODE_INSERT, window);
        xcb_unmap_window(FConnection, window);
    }
    void Unhide(xcb_window_t window) const {
        xcb_map_window(FConnection, window);
        xcb_change_save_set(FConnection, XCB_SET_MODE_DELETE, window);
    }

    /// Asks for the frame before the window is first shown, where the window manager offers that.
    std::optional<QMargins> FrameExtents(xcb_window_t window) const {
        if (std::optional<QMargins> known = ReadFrameExtents(window))
            return known;
        if (!List(FRoot, "_NET_SUPPORTED").contains(AtomNamed("_NET_REQUEST_FRAME_EXTENTS")))
            return std::nullopt;
        Ask("_NET_REQUEST_FRAME_EXTENTS", window, 0);
        xcb_flush(FConnection);
        QDeadlineTimer deadline(FrameExtentsWaitMs);
        for (;;) {
            if (std::optional<QMargins> extents = ReadFrameExtents(window); extents || deadline.hasExpired())
                return extents;
            QThread::msleep(1);
        }
    }

    void SetProgress(xcb_window_t window, uint32_t percent) const {
        xcb_change_property(FConnection, XCB_PROP_MODE_REPLACE, window, AtomNamed("_NET_WM_XAPP_PROGRESS"),
                            XCB_ATOM_CARDINAL, BitsPerValue, 1, &percent);
    }

private:
    static constexpr uint32_t NormalState = 1;
    static constexpr uint32_t IconicState = 3;
    static constexpr uint32_t OnBehalfOfUser = 2;
    static constexpr uint8_t BitsPerValue = 32;
    static constexpr int FrameExtentsWaitMs = 200;

    explicit TWindowManager(xcb_connection_t* connection) : FConnection(connection), FRoot(RootWindow(connection)) {}

    xcb_atom_t AtomNamed(std::string_view name) const { return ::AtomNamed(FConnection, name); }

    QList<uint32_t> List(xcb_window_t window, std::string_view property) const {
        return PropertyValues(FConnection, window, property);
    }

    std::optional<QMargins> ReadFrameExtents(xcb_window_t window) const {
        const QList<uint32_t> extents = List(window, "_NET_FRAME_EXTENTS");
        if (extents.size() != 4)
            return std::nullopt;
        return QMargins(int(extents[0]), int(extents[2]), int(extents[1]), int(extents[3]));
    }

    void Ask(std::string_view request, xcb_window_t window, uint32_t value) const {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = BitsPerValue;
        event.window = window;
        event.type = AtomNamed(request);
        event.data.data32[0] = value;
        xcb_send_event(FConnection, false, FRoot,
                       XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
    }

    xcb_connection_t* FConnection;
    xcb_window_t FRoot;
};

} // namespace

void ActivateWindow(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    if (!window.isVisible())
        return;
    window.raise();
    window.activateWindow();
    if (const auto manager = TWindowManager::Find())
        manager->Activate(window.winId());
}

void MinimizeAllWindows(bool minimize) {
    // One by one: the window manager's "show desktop" would end as soon as the next window appears.
    static QList<xcb_window_t> minimized;
    const auto manager = TWindowManager::Find();
    if (!manager)
        return;
    if (!minimize) {
        for (const xcb_window_t window : std::exchange(minimized, {}))
            manager->Activate(window);
        return;
    }
    minimized = manager->Windows();
    minimized.removeIf([&](xcb_window_t window) { return !manager->CanBeMinimized(window); });
    for (const xcb_window_t window : std::as_const(minimized))
        manager->Minimize(window);
}

void ShowTaskBar(bool show) {
    static QList<xcb_window_t> hidden;
    const auto manager = TWindowManager::Find();
    if (!manager)
        return;
    if (show) {
        for (const xcb_window_t bar : std::exchange(hidden, {}))
            manager->Unhide(bar);
        return;
    }
    for (const xcb_window_t window : manager->Windows()) {
        if (manager->IsTaskBar(window)) {
            manager->Hide(window);
            hidden << window;
        }
    }
}

void ShowTaskBarProgress(QWidget& window, int percent) {
    if (const auto manager = TWindowManager::Find())
        manager->SetProgress(window.winId(), percent);
}

void DragWindow(QWidget& widget) {
    if (QWindow* window = widget.window()->windowHandle())
        window->startSystemMove();
}

QMargins FrameMargins(QWidget& widget) {
    // Qt learns the frame only once the window manager has framed the window.
    QWindow* window = widget.windowHandle();
    const bool framed = window && window->isVisible();
    if (const auto manager = TWindowManager::Find(); manager && !framed) {
        if (const std::optional<QMargins> extents = manager->FrameExtents(widget.winId()))
            return *extents;
    }
    return window ? window->frameMargins() : QMargins();
}
