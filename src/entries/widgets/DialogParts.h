#pragma once

#include "menu/model/JixField.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QToolButton>

class QDialog;

// The controls that the dialogs of import and export have in common.

/// Plain text that wraps.
QLabel* CreateNote(const QString& text);
QCheckBox* CreateCheckBox(const QString& name, const QString& caption);
QToolButton* CreateDotsButton(const QString& name);

/// An input whose list changes only through AddToHistory.
QComboBox* CreateHistoryCombo(const QString& name);

/// Offers "(Ignorieren)", and then the sorted names of the fields whose type fits. It starts on `preferred`, if there
/// is such a field.
QComboBox* CreateFieldCombo(const QString& name, const TJixFieldList& fields, const QString& preferred,
                            const std::function<bool(TJixFieldType)>& fits);
/// Empty for "(Ignorieren)".
QString ChosenField(const QComboBox& fieldCombo);

/// An input that takes the width, and its button.
QHBoxLayout* CreateRow(QWidget* input, QWidget* button);

/// OK and Cancel, which end the dialog through accept and reject, and Help when it has a help context.
QDialogButtonBox* CreateDialogButtons(QDialog& dialog);
