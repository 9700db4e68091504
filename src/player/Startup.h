#pragma once

#include <QString>

/// Where the menu lies. Both folders end with a separator.
struct TStartup {
    /// Follows the arguments "root", "file" and "fromeditor", and without them "Config.ini" of the data folder.
    static TStartup FromParams(const QString& programFolder);

    /// Empty when the menu folder is to be searched.
    QString MenuFileName;
    /// Every relative file name of the project starts from here.
    QString MenuDir;
    /// The folder "JixData", with the language files.
    QString DataDir;
};
