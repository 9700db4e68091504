#pragma once

#include "toolkit/graphics/Picture.h"

#include <QImage>
#include <QString>

// The pictures and texts that have files of their own. Every failure is an Exception.

/// A drawing in its own size; "icons.svg#home" is only the element with that ID.
QImage RenderSvg(const QString& reference);

/// The same as a PNG, or the bytes of any other picture file.
TPicture LoadPicture(const QString& reference);

/// The stored form of an HTML text, with its pictures inside it.
QString RvfFromHtml(const QString& fileName);
