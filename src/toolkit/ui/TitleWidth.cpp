#include "toolkit/ui/TitleWidth.h"

#include <QFontMetrics>
#include <QWidget>

namespace {

/// The frame's icon and buttons beside the title.
constexpr int FrameRoom = 160;

} // namespace

int TitleWidth(const QWidget& window) {
    // Most window managers set titles in bold.
    QFont title = window.font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(window.windowTitle()) + FrameRoom;
}
