#pragma once

#include <QString>

/// Whether version `a` is older than `b`: 2.5 < 2.10 and 2.0 < 2.0b < 2.0.1, while 1.0 and 1.0.0 are the same.
/// An empty text is older than any other.
bool VersionLess(const QString& a, const QString& b);
