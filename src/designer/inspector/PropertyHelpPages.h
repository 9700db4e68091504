#pragma once

#include <QString>

/// Writes one help page for each kind of object and for the window, which lists the rows of its sheet with their help
/// texts. An empty `folder` is "_Auto-Help-Prop" beside the program. Throws EInOutError.
void GeneratePropertyHelpPages(QString folder = {});
