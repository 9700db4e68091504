#pragma once

#include <QFont>
#include <QPainter>
#include <QStringList>

// Small drawing tasks and text measures. All leave the painter's state as they found it.

/// A centred row of embossed dots over `percent` of a horizontal splitter's width.
void DrawSplitterGripHorz(QPainter& painter, QSize splitter, int percent);

/// The same down 40 % of a vertical splitter.
void DrawSplitterGripVert(QPainter& painter, QSize splitter);

/// The black frame that shows where a control without a border of its own lies.
void DrawDashedFrame(QPainter& painter, QSize size);

/// An arrow head whose base starts at `point`.
QRect ArrowTriangleBounds(QPoint point, int width, bool up);

/// Draws it with the painter's pen and brush and returns its bounds.
QRect DrawArrowTriangle(QPainter& painter, QPoint point, int width, bool up);

/// A dotted rubber band through both points. It inverts, so drawing it again removes it.
void DrawFocusRectPoints(QPainter& painter, QPoint a, QPoint b);

/// The height of one line, with room for umlauts and descenders.
int FontTextHeight(const QFont& font);

int MaxTextWidth(const QStringList& texts, const QFont& font);

/// The widest of the parts between the delimiters; with `stripAccel`, without their "&" marks.
int MaxLineWidth(const QString& text, const QString& delimiter, const QFont& font, bool stripAccel);
