#pragma once

#include "foundation/graphics/Bitmaps.h"
#include "toolkit/graphics/ImageList.h"
#include "toolkit/graphics/Picture.h"

// The bitmap routines, applied to pictures and image lists.

inline bool IsPictureEmpty(const TPicture& picture) {
    return picture.IsEmpty();
}

inline QImage GraphicToBitmap(const TPicture& picture, TColor background = clWhite) {
    return GraphicToBitmap(picture.Image(), background);
}

/// Throws EInOutError or EInvalidGraphic.
inline QImage LoadPictureAsBitmap(const QString& fileName) {
    return GraphicToBitmap(TPicture::FromFile(fileName));
}

inline std::optional<QSize> FitPictureToBox(const TPicture& picture, QSize box, TFitRule rule) {
    return FitSizeToBox(picture.Size(), box, rule);
}

/// One image of the list on `backColor`; only that colour for an index that the list does not have.
QImage GetImageListBitmap(const TImageList& images, int index, TColor backColor);

/// The same images in the hue of `color`, faded towards the button face.
TImageList MakeTintedImageList(const TImageList& source, TColor color);
