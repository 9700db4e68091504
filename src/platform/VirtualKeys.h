#pragma once

#include <Qt>

// Windows names a key by its virtual-key code. Stored hot keys use these codes on every system.

/// Qt::Key_unknown for a code that has no key of Qt's.
Qt::Key KeyOfVirtualKey(int code);

/// 0 for a key without a code.
int VirtualKeyOf(Qt::Key key);
