#pragma once

#include <QObject>

#include <stdexcept>

/// The control or action of that name in a window. Without one the test ends as failed.
template <typename T>
T& Named(const QObject& window, const QString& name = {}) {
    T* found = window.findChild<T*>(name);
    if (!found)
        throw std::runtime_error("The window has no " + name.toStdString());
    return *found;
}
