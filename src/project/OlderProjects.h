#pragma once

#include <QString>

#include <optional>

class TProject;

// The versions 1 to 6 of a project were no archives but one binary stream.

/// The version that the file claims, when it begins like such a stream.
std::optional<int> OlderProjectVersion(const QString& fileName);

/// Fills the empty project, all but its languages, and returns the notice for the author. Throws EReadError.
QString ReadOlderProject(TProject& project, const QString& fileName);
