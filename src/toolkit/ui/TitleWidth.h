#pragma once

class QWidget;

/// How wide a window must be for the window manager to show its whole title beside the frame's icon and buttons.
int TitleWidth(const QWidget& window);
