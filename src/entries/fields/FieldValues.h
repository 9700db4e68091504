#pragma once

#include "menu/model/ContentTree.h"
#include "menu/model/JixField.h"

// The values of a node, addressed through the field definitions.

/// The choice of an import for a column that goes to no field.
inline const QString IgnoredFieldName = QStringLiteral("(Ignorieren)");

/// One empty value for each field.
QStringList InitContent(const TJixFieldList& fields);

/// A name that no field has is ignored, or reads as empty.
void FillField(const TJixFieldList& fields, QStringList& content, const QString& fieldName, const QString& value);
QString GetFieldValue(const TJixFieldList& fields, const QStringList& content, const QString& fieldName);

/// Leaves every node exactly one value for each field. Values that no field claims go, a field without a DataIdx
/// gets empty ones, and the DataIdx are numbered anew without gaps.
void AdjustNodeValues(TJixFieldList& fields, TContentTree& tree);
