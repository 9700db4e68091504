#pragma once

#include "designer/inspector/PropertyTable.h"

// The rows that several sheets have. `prefix` begins their names: "ptTxt" gives ptTxtName, ptTxtLeft and so on.

/// The longest file name, address or parameter.
constexpr int ShortTextLength = 255;

TRows BoundsRows(const QString& prefix);
/// The name, then position and size.
TRows NameAndBoundsRows(const QString& prefix);
TRow CursorRow(const QString& prefix);
TRow TabOrderRow(const QString& prefix);

/// The group "Allgemein" with all of the above.
TRows GeneralGroup(const QString& prefix);

TRow AlignmentRow(const QString& name);

/// A text that can also be written in the plain-text editor.
TRow PlainTextRow(const QString& name, const QString& caption, const QString& property, const QString& help);

/// Names the field of the content tree that replaces the row with this caption: "Text" gives "Text Feld".
TRow FieldRow(const QString& name, const QString& caption, const QString& property);

TRow LongToolTipRow(const QString& prefix);
TRow LongToolTipFieldRow(const QString& prefix);
/// "Tool-Tip" and its field.
TRows ShortToolTipRows(const QString& prefix);

/// The room between an object's edges and its content. `property` has a "%s" in the place of "Top", "Left" and so on.
TRows MarginRows(const QString& prefix, const QString& property);
