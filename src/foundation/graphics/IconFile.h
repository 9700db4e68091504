#pragma once

#include <QImage>

#include <optional>

/// The colour depths of an icon file; the value is the number of bits per pixel.
enum TPixelFormat { pf4bit = 4, pf8bit = 8, pf24bit = 24 };

/// Writes an .ico file in the depth that suits the bitmap's: 16 x 16 pixels of 16 colours for a 1-bit bitmap, 32 x 32
/// pixels of 256 colours for an 8-bit one, and of true colour for any other. The colour at `transparentAt`, a pixel of
/// the stretched icon, becomes transparent. Throws EInOutError.
TPixelFormat SaveBitmapAsIcon(const QImage& bitmap, const QString& fileName,
                              std::optional<QPoint> transparentAt = std::nullopt);
