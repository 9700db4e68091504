#pragma once

#include <QStringList>

// The TrueType fonts that a menu brings along. They serve this process only.

/// Returns how many fonts were added. `names` receives the name of every font file, usable or not.
int InstallFonts(const QString& folder, QStringList* names);
int InstallFolderFonts(const QString& folder);

/// Returns the number of font files.
int RemoveFolderFonts(const QString& folder);
