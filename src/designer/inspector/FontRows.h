#pragma once

#include "designer/inspector/PropertyTable.h"
#include "toolkit/graphics/Font.h"

/// "Art", "Größe", "Stil" and the colour of one font property. Their group gets a button for the font dialog.
TRows FontRows(const QString& prefix, const QString& font, const QString& colorCaption = "Farbe");

/// Asks for the font of the group that begins with `nameRow`, and gives it to all selected objects.
void EditFontWithDialog(TPropertySheet& sheet, const TRow& nameRow);

/// The captions know no strike-out.
QString FontStyleToText(TFontStyles style);
TFontStyles TextToFontStyle(const QString& text);
