#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QPushButton;

// What the dialogs around a release are made of.

/// Enter does not press it. An exception from `onClick` ends in an error box.
QPushButton* NewButton(const char* name, const QString& caption, std::function<void()> onClick);
/// The same, only as wide as its caption.
QAbstractButton* NewSmallButton(const char* name, const QString& caption, std::function<void()> onClick);

/// A framed explanation that wraps.
QLabel* NewNote(const QString& text);

/// "Schließen", and "Hilfe" when the dialog has a help context.
QDialogButtonBox* NewCloseButtons(QDialog& dialog);
