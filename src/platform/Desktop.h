#pragma once

#include <QMargins>

class QAction;
class QString;
class QWidget;

// What the programs ask of the desktop beyond Qt's own means. Without a window manager nothing happens.

/// Restores a minimised window and brings it to the front, although the user is working in another program.
void ActivateWindow(QWidget& window);

/// Minimises the windows of all programs, or brings those back that were minimised here.
void MinimizeAllWindows(bool minimize);

/// Hides the desktop's task bars, or shows those again that were hidden here.
void ShowTaskBar(bool show);

/// Fills the window's button on the task bar, where that can show progress; 0 ends it.
void ShowTaskBarProgress(QWidget& window, int percent);

/// Call it on a mouse press: the window of `widget` follows the mouse until the button is released.
void DragWindow(QWidget& widget);

/// Appends a separator and an entry to the window's system menu. The window owns the result.
QAction* AddSystemMenuEntry(QWidget& window, const QString& caption);

/// The frame that the window manager puts around the window, also before it is first shown; none where it cannot
/// be told.
QMargins FrameMargins(QWidget& window);
