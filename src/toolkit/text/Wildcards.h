#pragma once

#include <QStringView>

/// Whether all of `text` fits `mask` in any case. `anyChar` stands for a run of characters, also an empty one, and
/// `oneChar`, unless it is null, for exactly one.
bool FitsWildcards(QStringView text, QStringView mask, QChar anyChar, QChar oneChar);
