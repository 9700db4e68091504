#pragma once

class QPainter;
class QRectF;
class QTextFrame;

/// Draws a dotted line along each cell side without a border, for the tables in `frame` that reach into `area`.
/// The painter and the area are in the document's coordinates.
void PaintTableGrids(QPainter& painter, const QTextFrame& frame, const QRectF& area);
