#pragma once

#include "designer/inspector/PropertyTable.h"

// The dialogs behind the "..." button of a text row.

std::optional<QString> PickPlainText(TPropertySheet& sheet, TPropMain& row, const QString& text);
std::optional<QString> PickField(TPropertySheet& sheet, TPropMain& row, const QString& fieldName);
std::optional<QString> PickFileOrUrl(TPropertySheet& sheet, TPropMain& row, const QString& address);
std::optional<QString> PickTextObject(TPropertySheet& sheet, TPropMain& row, const QString& name);
TRowPicker ProjectFilePicker(const QString& filter);

/// These two open the text editor on the first selected object's text, and give the result to all.
void EditLongToolTip(TPropertySheet& sheet, const TRow& row);
void EditMemoText(TPropertySheet& sheet, const TRow& row);
