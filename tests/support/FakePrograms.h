#pragma once

#include "support/TempDir.h"

/// Small programs that only note how they were called. Their folder leads the search path of this process and its
/// children, and holds stand-ins for the desktop's opener "xdg-open" and the print spooler "lp".
class TFakePrograms : public TTempDir {
public:
    /// The desktop knows a program for these MIME types only.
    explicit TFakePrograms(const QStringList& associatedTypes = {"text/plain"});
    ~TFakePrograms();

    /// Returns the full path of a new program that runs the shell `commands` after it has noted its call.
    QString Add(const QString& name, const QByteArray& commands = {}) const;

    /// The arguments of each call so far. A call that was not waited for arrives later.
    QList<QStringList> Calls(const QString& name) const;
    QString LastWorkingFolder(const QString& name) const;

private:
    QList<QStringList> Records(const QString& name) const;

    QByteArray FOldPath;
};
