#pragma once

#include <QCursor>

class QPainter;

// What shows the user where a colour is picked.

/// A pipette whose tip is the hot spot.
QCursor EyedropperCursor();

/// A ring in the inverse of whatever lies below it.
void DrawPickMarker(QPainter& painter, QPoint center, int radius);
