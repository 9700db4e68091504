#pragma once

#include <QString>

/// Makes the files that ship from their text sources, by the rules in data/README.md.
/// Throws an Exception that names the source at fault.
void PackFolder(const QString& source, const QString& target);
