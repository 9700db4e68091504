#pragma once

#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

// What the Linux side asks of the X server directly, where Qt has no means for it.

/// The server's replies are the caller's to free.
template <typename T>
auto Owned(T* reply) {
    return std::unique_ptr<T, decltype(&std::free)>(reply, &std::free);
}

/// Qt's connection to the X server; null on Wayland and without a display.
xcb_connection_t* X11Connection();

xcb_window_t RootWindow(xcb_connection_t* connection);

/// Made when the server does not know the name yet.
xcb_atom_t AtomNamed(xcb_connection_t* connection, std::string_view name);

/// The values of a property made of 32-bit values, such as a list of windows; empty when it is missing.
QList<uint32_t> PropertyValues(xcb_connection_t* connection, xcb_window_t window, std::string_view property);
