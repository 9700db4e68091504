#pragma once

#include "publishing/findings/Findings.h"

class TProject;

/// Looks for everything that the project names and the player would not find: files, folders, fields, objects and
/// language files. It changes nothing. `languageCode` is that of the coming test run.
TFindings CheckProject(const TProject& project, const QString& translationsDir, const QString& languageCode);
