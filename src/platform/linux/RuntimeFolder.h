#pragma once

#include <QString>

/// A folder that only this user can enter and that the system empties at log-off, with a trailing separator.
/// It is created on demand; empty when that fails.
QString RuntimeFolder(const QString& name);

/// A short file name that stands for any text. A socket's whole path has to fit into 107 bytes.
QString RuntimeFileName(const QString& text);
