#pragma once

#include <QStringList>

class TGormPathList;

// Bringing files into the folders that belong to the user.

/// Copies what the program ships, such as language files and examples, with all sub-folders. A file that the user
/// already has is never touched. Returns the targets that could not be written.
QStringList CopyMissingFiles(const QString& shippedFolder, const QString& userFolder);

/// The same for the language files that come with the player. Returns the translations folder.
QString InstallLanguageFiles(const TGormPathList& paths);

/// How CopySettingsDir ended.
struct TSettingsCopy {
    bool Succeeded = true;
    /// One line for each file that was in the way and could not be renamed.
    QString Errors;
};

/// Copies those of `files` that exist in `srcPath` to a newly chosen settings folder. When it has some of them
/// already, the user chooses between using those and having them put aside under numbered names.
TSettingsCopy CopySettingsDir(const QString& srcPath, const QString& destPath, QStringList files);
