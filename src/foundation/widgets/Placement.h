#pragma once

#include <QWidget>

// Placing windows, and controls that no layout manages.

/// `factor` is the share of the spare room that lies before the control. In a scroll area that leaves it no more than
/// the margins, the control starts at the margin.
void PlaceControlHorz(QWidget& control, const QWidget& parent, int margin, double factor);
void PlaceControlVert(QWidget& control, const QWidget& parent, int margin, double factor);
void CenterControl(QWidget& control, const QWidget& parent);

/// The frame that the window manager will put around the window, also before the window is first shown, which
/// makes the window.
QMargins ExpectedFrame(QWidget& window);

/// Puts the frame's corner there, also while the window is being shown and the frame is not there yet.
void MoveFrame(QWidget& window, QPoint corner);

/// The monitor without its task bars.
QRect GetMonitorWorkArea(const QScreen& monitor);

/// Scales a window that was measured out for another screen density, with the controls placed by hand in it.
/// Single-line inputs keep their height, and layouts arrange their own controls.
void ScaleFormToScreenPPI(QWidget& form, int designPPI);
