#pragma once

#include <QString>

/// Gives one key stroke to the widget of this program that has the focus. The key is a character, or a name in square
/// brackets. Braces before it hold the modifiers: "!" is Shift, "&" Alt and "^" Ctrl, so "{^}[End]" is Ctrl+End.
/// A capital letter implies Shift.
void SendKeys(QString keys);
