#pragma once

#include <QString>

class QImage;

// Finding a name to save under, and saving without losing what was there.

/// `fileName` when it is free, else the first free "fileName~0.ext", "fileName~1.ext" ...
QString FreeFileName(const QString& fileName, const QString& ext);

/// `fileName` when it is free and `force` is off, else the first free "Bild_1.jpg", "Bild_2.jpg" ...
QString NumberedFileName(const QString& fileName, const QString& separator, int start, bool force = false);

/// True for a free name; asks about an existing file.
bool ConfirmOverwrite(const QString& fileName);

/// The last step of saving through a temporary file: `source` takes the place of `target`, of which a good copy
/// exists at every moment. False when `source` is missing. When the system refuses, EInOutError is thrown with
/// `target` back in its place.
bool ReplaceFileByRename(const QString& target, const QString& source);

bool SaveBitmapAsJpeg(const QImage& bitmap, const QString& fileName);
