#pragma once

#include "menu/model/ProjectReader.h"

#include <optional>

class TOpenMenu;

// The steps from the start of the player to an open project. Each tells the user why it has failed.

/// `singleFile` when it exists. For an empty one the only project of the menu folder, or the one that the user
/// chooses among several.
std::optional<QString> FindMenuFile(const TOpenMenu& menu, const QString& singleFile);

/// Has the next choice start with this file.
void RememberMenuFile(const TOpenMenu& menu, const QString& fileName);

/// Fills project, options and passwords. `pages` says what becomes of the page objects; the design options are known
/// by the time that its OnDesignLoaded is called.
bool ReadProject(TOpenMenu& menu, const QString& fileName, TProjectLoadOptions pages);
