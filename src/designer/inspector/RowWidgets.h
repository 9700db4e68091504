#pragma once

#include "designer/inspector/PropertyTable.h"

// Between the rows of a table and the widgets that stand for them.

/// The widget reports the author's changes to the sheet. It keeps a reference to both arguments.
TPropMain* CreateRowWidget(TPropertySheet& sheet, const TRow& row);

/// Shows any value as it is, also one that the author could not enter, and reports nothing.
void ShowInRow(TPropMain& widget, TRowType type, const QVariant& value);

/// Yes, or a picture that is not empty.
bool IsSet(const QVariant& value);
