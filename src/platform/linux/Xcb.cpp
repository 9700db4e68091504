#include "platform/linux/Xcb.h"

#include <QGuiApplication>

namespace {

constexpr uint8_t BitsPerValue = 32;

} // namespace

xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name) {
    const auto question = xcb_intern_atom(connection, false, name.size(), name.data());
    const auto reply = Owned(xcb_intern_atom_reply(connection, question, nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QList<uint32_t> PropertyValues(xcb_connection_t* connection, xcb_window_t window, std::string_view property) {
    const auto question =
        xcb_get_property(connection, false, window, AtomNamed(connection, property), XCB_ATOM_ANY, 0, UINT16_MAX);
    const auto reply = Owned(xcb_get_property_reply(connection, question, nullptr));
    if (!reply || reply->format != BitsPerValue)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QList<uint32_t>(values, values + reply->value_len);
}
