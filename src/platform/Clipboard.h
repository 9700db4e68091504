#pragma once

#include <QStringList>

class QMimeData;

// What reaches the clipboard beyond Qt's own means.

/// Files and folders as the file managers of this system copy them, so that they can be pasted there.
/// The caller owns the result, which usually goes straight to the clipboard.
QMimeData* CopiedFiles(const QStringList& paths);
