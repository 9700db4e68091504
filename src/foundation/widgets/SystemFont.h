#pragma once

#include <QFont>

class QAbstractButton;
class QWidget;

/// The font of the system's message boxes.
void AssignMessageFont(QFont& font);

void CopyFontNameSize(const QFont& source, QFont& dest);

/// Gives a finished form the name and size of the system's font. A control with a font of its own follows only
/// where it agreed with the form. The buttons' icons get a disabled look.
void SetFormSystemFont(QWidget& form);

/// Adds a pale copy of the button's icon as its disabled look, unless it has one and `force` is off.
void AddDisabledGlyph(QAbstractButton& button, bool force = false);
