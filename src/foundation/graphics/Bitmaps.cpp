#include "foundation/graphics/Bitmaps.h"

#include "foundation/graphics/Colors.h"
#include "toolkit/Rounding.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

namespace {

QImage With32Bits(const QImage& bitmap) {
    return bitmap.convertToFormat(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

std::span<const QRgb> Row(const QImage& bitmap, int y) {
    return {reinterpret_cast<const QRgb*>(bitmap.constScanLine(y)), size_t(bitmap.width())};
}

/// Replaces each pixel of a 32-bit bitmap by what `change` makes of it.
void MapPixels(QImage& bitmap, auto change) {
    for (int y = 0; y < bitmap.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(bitmap.scanLine(y)), bitmap.width()))
            pixel = change(pixel);
}

void ShiftBitmap(QImage& bitmap, int delta) {
    const auto shift = [delta](int channel) { return std::clamp(channel + delta, 0, 255); };
    bitmap = With32Bits(bitmap);
    MapPixels(bitmap, [&](QRgb pixel) {
        return qRgba(shift(qRed(pixel)), shift(qGreen(pixel)), shift(qBlue(pixel)), qAlpha(pixel));
    });
}

/// Along one axis, a stretch of the graphic and the stretch of the bitmap that it covers.
struct TSlice {
    int SourceStart;
    int SourceLength;
    int TargetStart;
    int TargetLength;
};

/// The middle comes first, so that the borders win where a small bitmap has no room for both.
std::array<TSlice, 3> Slices(int sourceLength, int targetLength, int before, int after) {
    before = std::clamp(before, 0, sourceLength);
    after = std::clamp(after, 0, sourceLength);
    return {{{before, sourceLength - before - after, before, targetLength - before - after},
             {0, before, 0, before},
             {sourceLength - after, after, targetLength - after, after}}};
}

} // namespace

QImage FilledBitmap(QSize size, TColor color) {
    QImage bitmap(size, color == clNone ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    bitmap.fill(color == clNone ? 0 : ColorToPixel24(color));
    return bitmap;
}

QImage GraphicToBitmap(const QImage& graphic, TColor background) {
    if (!graphic.hasAlphaChannel())
        return With32Bits(graphic);
    QImage bitmap = FilledBitmap(graphic.size(), background);
    QPainter(&bitmap).drawImage(0, 0, graphic);
    return bitmap;
}

TColor BottomLeftColor(const QImage& bitmap) {
    if (bitmap.isNull())
        return clNone;
    const QColor pixel = bitmap.pixelColor(0, bitmap.height() - 1);
    return pixel.alpha() == 0 ? clNone : FromQColor(pixel);
}

void ColorizeBitmap(QImage& bitmap, TColor color, TColor blendColor, TColor transparentColor) {
    // Lightness is the mean of the strongest and the weakest channel, so their sum indexes every possible result.
    constexpr int MaxSum = 2 * 255;
    std::array<QRgb, MaxSum + 1> shades;
    for (int sum = 0; sum <= MaxSum; ++sum) {
        const TColor shade = ColorWithLightness(color, double(sum) / MaxSum);
        shades[sum] = ColorToPixel24(blendColor == clNone ? shade : BlendColors(shade, blendColor, 50));
    }

    const TColor key = transparentColor == clNone ? clNone : ColorTo24Bit(transparentColor);
    bitmap = With32Bits(bitmap);
    MapPixels(bitmap, [&](QRgb pixel) {
        if (PixelToColor(pixel) == key)
            return pixel;
        const auto [weakest, strongest] = std::minmax({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        return (shades[weakest + strongest] & RGB_MASK) | (pixel & ~RGB_MASK);
    });
}

void BrightenBitmap(QImage& bitmap, int amount) {
    ShiftBitmap(bitmap, std::clamp(amount, 0, 255));
}

void DarkenBitmap(QImage& bitmap, int amount) {
    ShiftBitmap(bitmap, -std::clamp(amount, 0, 255));
}

TColor AverageColor(const QImage& bitmap, const QRect& area) {
    const QRect inside = area & bitmap.rect();
    if (area.isEmpty() || inside.isEmpty())
        return clBlack;
    const QImage pixels = With32Bits(bitmap.copy(inside));
    qint64 red = 0;
    qint64 green = 0;
    qint64 blue = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (const QRgb pixel : Row(pixels, y)) {
            red += qRed(pixel);
            green += qGreen(pixel);
            blue += qBlue(pixel);
        }
    }
    const qint64 count = qint64(pixels.width()) * pixels.height();
    return RgbColor(int(red / count), int(green / count), int(blue / count));
}

QImage DrawTiledWithBorders(const QImage& graphic, QSize size, const QMargins& borders, TColor fill, QPoint fillFrom) {
    QImage bitmap = FilledBitmap(size, fill);
    if (bitmap.isNull())
        return bitmap;
    QPainter painter(&bitmap);
    for (const QRect& unfilled : QRegion(bitmap.rect()) - QRect(fillFrom, bitmap.rect().bottomRight()))
        painter.fillRect(unfilled, Qt::white);

    for (const TSlice& y : Slices(graphic.height(), size.height(), borders.top(), borders.bottom())) {
        for (const TSlice& x : Slices(graphic.width(), size.width(), borders.left(), borders.right())) {
            const QRect source(x.SourceStart, y.SourceStart, x.SourceLength, y.SourceLength);
            const QRect target(x.TargetStart, y.TargetStart, x.TargetLength, y.TargetLength);
            if (source.isEmpty() || target.isEmpty())
                continue;
            painter.setBrushOrigin(target.topLeft());
            painter.fillRect(target, With32Bits(graphic.copy(source)));
        }
    }
    return bitmap;
}

QRegion BitmapToRegion(const QImage& bitmap, QPoint offset) {
    const QImage pixels = GraphicToBitmap(bitmap);
    const auto isTransparent = [key = BottomLeftColor(pixels)](QRgb pixel) { return PixelToColor(pixel) == key; };

    // The runs come in the order that a region keeps, which spares uniting them one by one.
    QList<QRect> runs;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto row = Row(pixels, y);
        auto start = std::find_if_not(row.begin(), row.end(), isTransparent);
        while (start != row.end()) {
            const auto end = std::find_if(start, row.end(), isTransparent);
            runs.append(QRect(int(start - row.begin()), y, int(end - start), 1));
            start = std::find_if_not(end, row.end(), isTransparent);
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region.translated(offset);
}

std::optional<QSize> FitSizeToBox(QSize size, QSize box, TFitRule rule) {
    if (size.isEmpty() || box.isEmpty())
        return std::nullopt;
    const bool tooLarge = size.width() > box.width() || size.height() > box.height();
    if (!(tooLarge ? rule.Shrink : rule.Enlarge))
        return size;
    const QSizeF fitted = QSizeF(size).scaled(box, Qt::KeepAspectRatio);
    return QSize(Round(fitted.width()), Round(fitted.height()));
}
