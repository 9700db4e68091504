#pragma once

#include <QImage>

#include <optional>

/// The colour depths of an icon file; the value is the number of bits per pixel.
enum TPixelFormat { pf4bit = 4, pf8bit = 8, pf24bit = 24 };

/// Writes an .ico file in the depth that suits the bitmap: 16 x 16 pixels for a palette of up to 16 colours, 32 x 32
/// for a larger palette or true colour. The colour at `transparentAt`, a pixel of the stretched icon, becomes
/// transparent. Throws EInOutError.
TPixelFormat SaveBitmapAsIcon(const QImage& bitmap, const QString& fileName,
                              std::optional<QPoint> transparentAt = std::nullopt);
