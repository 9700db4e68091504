#pragma once

#include "foundation/tables/StringStrList.h"

/// The names and masks of a file dialog's filter, "Texte|*.txt|Alle Dateien|*.*". With `addMask` every name ends
/// with its mask in parentheses, and without it none does.
TStringStrList FilterToStringPairs(const QString& filter, bool addMask);
