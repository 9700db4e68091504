#pragma once

#include "toolkit/Exception.h"

constexpr bool IsListIndex(int index, int count) {
    return index >= 0 && index < count;
}

/// Returns `index`, or throws EInvalidOperation when a list of `count` items has no such place.
inline int CheckedListIndex(int index, int count) {
    if (!IsListIndex(index, count))
        throw EInvalidOperation(QString("Listenindex außerhalb des gültigen Bereichs (%1)").arg(index));
    return index;
}
