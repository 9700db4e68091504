#pragma once

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

// The inline editors that the property rows share.

/// Without a border, on the row's colour, with its text selected. A `maxLength` of 0 is no limit.
QLineEdit* CreateRowEdit(QWidget& row, const QString& text, int maxLength);
QComboBox* CreateRowDropDown(QWidget& row);

/// These do nothing without an editor, and send none of its signals. The caret stays when the text is the same.
void ShowInEditor(QLineEdit* edit, const QString& text);
void ShowInEditor(QComboBox* dropDown, int entry);

bool IsEnterKey(const QKeyEvent& key);

/// The text of a row's own clipboard format, else the plain text.
QString RowClipboardText(const QString& format);
