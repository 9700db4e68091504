#pragma once

#include <QLineEdit>

#include <functional>
#include <initializer_list>

class QComboBox;

// Input fields and their checks.

QLineEdit* PasswordEdit(const QString& name);

/// The field with a button for choosing its text, which is named like the field with "Pick" appended.
QWidget* WithPicker(QWidget* field, const std::function<void()>& pick);
QWidget* WithFolderPicker(QLineEdit* field);
QWidget* WithFolderPicker(QComboBox* field);

/// Captions to the left, fields to the right.
QLayout* LabelledFields(std::initializer_list<std::pair<QString, QWidget*>> rows);

/// Shows the message, if there is one, and puts the focus on the field. Always false, for a check to return.
bool Refuse(QWidget& field, const QString& message = {});

/// The folder has to exist, or is created on request.
bool CheckFolderField(QLineEdit& field, const QString& caption);
bool CheckFolderField(QComboBox& field, const QString& caption);
