#pragma once

#include "entries/import/NodeBatch.h"

// Files become entries, and folders may become categories.

struct TDirImportOptions {
    /// The fields that get the name and the path within the project; empty for none. The caption is the first of the
    /// two that has a field.
    QString FieldFile;
    QString FieldFilePath;
    /// Separated by ";". Without any, every file is taken.
    QString Masks;
    /// Without it a folder gives only its own files.
    bool UseSubDirs = false;
    bool CreateCat = false;
    bool FilePathInCat = false;
    bool RemoveExt = false;
};

/// Imports the files and folders of these names in `folder`: into `node` when that is a category, else after it, and
/// without one at the end of the top level.
void ImportDirItems(TNodeBatch& batch, const QString& folder, const QStringList& names, TContentNode* node,
                    const TDirImportOptions& options);

/// Imports all that lies in the folder which the argument "ImportDir" names, as the other arguments say. Throws,
/// before anything is added, when one of them is wrong or the folder offers nothing.
void ImportDirByParams(TNodeBatch& batch);
