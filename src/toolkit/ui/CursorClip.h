#pragma once

class QWidget;

/// Keeps the mouse pointer inside the widget during a drag, until it is released or the widget goes away.
void ClipCursorToControl(QWidget& control);
void ReleaseCursorClip();
