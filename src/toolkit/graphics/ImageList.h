#pragma once

#include "toolkit/graphics/Color.h"

#include <QIcon>
#include <QImage>
#include <QList>

/// Small pictures of one size with their masks, addressed by number. A picture of another size is cut or padded.
class TImageList {
public:
    explicit TImageList(QSize size = {16, 16}) : FSize(size) {}

    QSize Size() const { return FSize; }
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    int Count() const { return static_cast<int>(FImages.size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    /// These return the new picture's index. White in a mask is see-through; the first form keeps the picture's alpha.
    int Add(const QImage& image);
    int Add(const QImage& image, const QImage& mask);
    int AddMasked(const QImage& image, TColor transparentColor);

    /// These ignore an index that the list does not have; Insert also takes Count().
    void Insert(int index, const QImage& image);
    void Replace(int index, const QImage& image);
    void Move(int from, int to);
    void Delete(int index);
    void Clear() { FImages.clear(); }

    /// With its mask as alpha channel. Null for an index that the list does not have, as are the three below.
    QImage Image(int index) const { return FImages.value(index); }
    QIcon IconAt(int index) const;

    /// The two 24-bit halves under which a picture is stored.
    QImage Bitmap(int index) const;
    QImage Mask(int index) const;

    bool operator==(const TImageList&) const = default;

private:
    QImage Fitted(const QImage& image) const;

    QSize FSize;
    QList<QImage> FImages;
};
