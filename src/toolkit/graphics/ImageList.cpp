#include "toolkit/graphics/ImageList.h"

#include "toolkit/graphics/Picture.h"

#include <QPixmap>

namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

bool IsSeeThrough(QRgb pixel) {
    return qAlpha(pixel) < 128;
}

/// The picture with `convert(x, y, pixel)` in place of each pixel.
template <typename Convert>
QImage Mapped(QImage image, Convert convert) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, convert(x, y, image.pixel(x, y)));
    }
    return image;
}

} // namespace

int TImageList::Add(const QImage& image) {
    FImages.append(Fitted(image));
    return Count() - 1;
}

int TImageList::Add(const QImage& image, const QImage& mask) {
    return Add(Mapped(Fitted(image), [&](int x, int y, QRgb pixel) {
        return mask.valid(x, y) && mask.pixel(x, y) == White ? pixel & RGB_MASK : pixel;
    }));
}

int TImageList::AddMasked(const QImage& image, TColor transparentColor) {
    return Add(WithTransparentColor(image, transparentColor));
}

void TImageList::Insert(int index, const QImage& image) {
    if (index >= 0 && index <= Count())
        FImages.insert(index, Fitted(image));
}

void TImageList::Replace(int index, const QImage& image) {
    if (HasIndex(index))
        FImages[index] = Fitted(image);
}

void TImageList::Move(int from, int to) {
    if (HasIndex(from) && HasIndex(to))
        FImages.move(from, to);
}

void TImageList::Delete(int index) {
    if (HasIndex(index))
        FImages.removeAt(index);
}

QIcon TImageList::IconAt(int index) const {
    return HasIndex(index) ? QIcon(QPixmap::fromImage(FImages[index])) : QIcon();
}

QImage TImageList::Bitmap(int index) const {
    return Mapped(Image(index), [](int, int, QRgb pixel) { return IsSeeThrough(pixel) ? Black : pixel | Black; })
        .convertToFormat(QImage::Format_RGB32);
}

QImage TImageList::Mask(int index) const {
    return Mapped(Image(index), [](int, int, QRgb pixel) { return IsSeeThrough(pixel) ? White : Black; })
        .convertToFormat(QImage::Format_RGB32);
}

QImage TImageList::Fitted(const QImage& image) const {
    if (!image.isNull())
        return image.convertToFormat(QImage::Format_ARGB32).copy(QRect(QPoint(), FSize));
    QImage blank(FSize, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}
