#pragma once

#include <QImage>

/// The bitmap at another size, filtered by Lanczos with radius 3. The result is opaque: what was see-through becomes
/// white. Null when the bitmap or the size is empty.
QImage ResampleLanczos3(const QImage& bitmap, QSize size);
