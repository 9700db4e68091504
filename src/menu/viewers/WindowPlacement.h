#pragma once

#include <QScreen>
#include <QWidget>

/// A dialog would otherwise centre itself on its parent.
inline void CenterOnScreen(QWidget& window) {
    const QRect screen = window.screen()->geometry();
    window.move(screen.x() + (screen.width() - window.width()) / 2,
                screen.y() + (screen.height() - window.height()) / 2);
}
