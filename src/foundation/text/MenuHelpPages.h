#pragma once

#include <QString>

class QMenuBar;

/// Writes the skeleton of a help: a page for every menu item with its path, shortcut and picture, and their contents
/// list "_Index.txt". An empty `folder` is "_Auto-Help-Main" beside the program. Throws EInOutError.
void GenerateMenuHelpPages(const QMenuBar& mainMenu, QString folder = {});
