#include "foundation/graphics/Pictures.h"

QImage GetImageListBitmap(const TImageList& images, int index, TColor backColor) {
    return images.HasIndex(index) ? GraphicToBitmap(images.Image(index), backColor)
                                  : FilledBitmap(images.Size(), backColor);
}

TImageList MakeTintedImageList(const TImageList& source, TColor color) {
    TImageList tinted(source.Size());
    for (int index = 0; index < source.Count(); ++index) {
        // Recolouring keeps the alpha channel, so soft edges get no fringe of a key colour.
        QImage image = source.Image(index);
        ColorizeBitmap(image, color, clBtnFace, clFuchsia);
        tinted.AddMasked(image, clFuchsia);
    }
    return tinted;
}
