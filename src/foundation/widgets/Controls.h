#pragma once

#include "toolkit/graphics/Color.h"

#include <QStringList>

class QLineEdit;
class QMenu;
class QProgressBar;
class QSpinBox;
class QStatusBar;
class QWidget;

// Small services for the controls of a dialog.

/// The nearest window around the control; null for none.
QWidget* FindParentForm(const QWidget& control);

/// The nearest page of a QTabWidget or QStackedWidget around the control; null for none.
QWidget* FindParentTabSheet(const QWidget& control);

/// Turns to the pages on which the control lies and gives it the focus. False when it cannot take that.
bool ActivateControl(QWidget* control);

/// The names of all named controls on `control`, depth first.
QStringList CollectControlNames(const QWidget& control);

/// Replaces the selection, leaving the caret after the text.
void EditInsertText(QLineEdit& edit, const QString& text);

/// Clamps the value and shows it, also over a text that the user has half typed.
void UD_SetPosition(QSpinBox& upDown, int value);

void PopupMenuBelow(QMenu& menu, const QWidget& control);

/// The background of an input field.
TColor EnabledColor(bool enabled);
void SetEnabledColor(QWidget& control);

/// The edges count as inside.
bool IsMouseOverControl(const QWidget& control);

/// The panels are the bar's widgets from left to right, the last reaching to its end. -1 beyond that.
int StatusBarPanelAtCursor(const QStatusBar& statusBar);

/// Shows activity in place of progress.
void SetProgressBarMarquee(QProgressBar& progressBar);
