#pragma once

#include <QComboBox>

#include <optional>

// Combo boxes whose items carry a value besides their text. The value is the item's data under Qt::UserRole.

/// Adds an item for each pair of "text|value|text|value". The last pair needs both parts unless a "|" ends it.
void AddPipePairs(QComboBox& combo, const QString& pairs);

/// The value of the selected item.
std::optional<QString> GetComboObjectString(const QComboBox& combo);
QString GetComboObjectStringDef(const QComboBox& combo, const QString& fallback);

/// Adds and selects the text, or tells the user that the list has it already.
void AddUniqueComboItem(QComboBox& combo, const QString& text);
