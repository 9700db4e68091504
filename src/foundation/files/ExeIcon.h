#pragma once

#include <QString>

/// Gives a Windows program the images of an icon file in place of its icon group "MAINICON". Every failure throws
/// an Exception with an English message and leaves the program as it was.
void ReplaceExeIcon(const QString& exeFile, const QString& iconFile);
