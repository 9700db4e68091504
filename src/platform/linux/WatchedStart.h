#pragma once

#include <QStringList>

#include <functional>

/// Starts a program that outlives this process, as QProcess::startDetached does, and calls `failed` from the event
/// loop when the program ends with a failure within `watchMs`; after that it is no longer watched. `program` is a
/// full path. False when no process could be made.
bool StartWatched(const QString& program, const QStringList& arguments, const QString& workingFolder, int watchMs,
                  std::function<void()> failed);
