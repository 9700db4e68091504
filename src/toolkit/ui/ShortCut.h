#pragma once

#include <QKeySequence>

/// A hot key as it is stored: a Windows virtual-key code in the low byte, and above it the modifiers. 0 is none.
using TShortCut = quint16;

/// A key that the other form cannot name gives no hot key.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
TShortCut KeySequenceToShortCut(const QKeySequence& sequence);
