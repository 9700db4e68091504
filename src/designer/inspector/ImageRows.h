#pragma once

#include "designer/inspector/PropertyTable.h"

// The rows of a surface that shows a picture or a gradient: a picture object, the page's background, the window's.

TRow PictureSizeRow(const QString& name);

/// The four fixed margins of a tiled picture. Their names and properties end with "Left", "Right", "Top" and "Bottom".
TRows TileBorderRows(const QString& prefix, const QString& property,
                     const QStringList& captions = {"Links", "Rechts", "Oben", "Unten"});

/// Style and colours, and the group "Ränder". All need the row `prefix` + "Style" to say isGradient.
TRows GradientRows(const QString& prefix);
TRows GradientEdgesGroup(const QString& prefix);
