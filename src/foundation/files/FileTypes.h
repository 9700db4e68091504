#pragma once

#include <QIcon>
#include <QStringList>

// Telling kinds of files apart by their names.

/// With `addDotIfNoExt` a name without an extension is tried with a point, so that "*." and "*.*" match it.
bool MatchesMaskList(const QStringList& masks, const QString& fileName, bool addDotIfNoExt, QChar anyChar = u'*',
                     QChar oneChar = u'?');

/// {"jpg", ".png", "*.gif"} gives "*.jpg;*.png;*.gif".
QString MakeFileMask(const QStringList& exts);

bool IsTextFileExt(const QString& fileName);

/// The desktop's icon for files of that type. The file need not exist.
QIcon GetSmallFileIcon(const QString& fileName);
