#pragma once

#include "publishing/options/Layouts.h"

class QDialog;
class QDialogButtonBox;

// What the dialogs around a release need besides the words of Layouts.h.

/// Only as wide as its caption.
QAbstractButton* SmallButton(const QString& name, const QString& caption, const std::function<void()>& onClick);

/// A note in a frame of its own.
QLabel* InfoPanel(const QString& text);

/// "Schließen", and "Hilfe" when the dialog has a help context.
QDialogButtonBox* CloseButtons(QDialog& dialog);
