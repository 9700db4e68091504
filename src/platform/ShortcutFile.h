#pragma once

#include <QString>

// What the web shortcuts of all systems have in common.

/// A page chooses its title, so it must neither leave the folder, name a device nor add a line to the file.
QString ShortcutName(QString title);

/// Numbers the name when it is taken. Returns the file's path; empty on failure.
QString WriteShortcutFile(const QString& folder, const QString& name, const QString& extension,
                          const QByteArray& content);
