#pragma once

#include "menu/model/ContentTree.h"
#include "menu/model/MenuProject.h"

// The counterparts of LoadProjectFile. `pageObjects` is the component stream of the design window's children.
// The settings raise BeforeSaveToStream on the way. A failure throws EZipError and leaves the file as it was.

/// With an open password every member is encrypted.
void SaveProjectFile(const QString& fileName, TMenuProject& project, const TContentTree& tree,
                     const QByteArray& pageObjects, const QString& password = {});

void SaveDesignFile(const QString& fileName, TStreamIni& designSettings, const QByteArray& pageObjects);
