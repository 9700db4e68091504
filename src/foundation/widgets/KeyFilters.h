#pragma once

#include <QString>

#include <functional>

class QWidget;

/// Whether a typed character may go into a file name; a refused one beeps. The editing keys Backspace, Ctrl+C, Ctrl+V,
/// Ctrl+X and Ctrl+Z pass.
bool FilterFileNameKey(QChar key, const QString& extra = {});

/// The same for a path, which may hold separators and a drive's colon.
bool FilterPathKey(QChar key);

/// The same for a hexadecimal number, but only for printable characters.
bool FilterHexKey(QChar key);

/// Keeps the printable characters that `accepts` refuses from an input field. Shortcuts and Enter stay untouched.
void InstallKeyFilter(QWidget& edit, std::function<bool(QChar key)> accepts);
