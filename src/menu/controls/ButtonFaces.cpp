#include "menu/controls/ButtonFaces.h"

#include "foundation/graphics/Bitmaps.h"
#include "foundation/graphics/Colors.h"
#include "menu/controls/ControlDrawing.h"
#include "menu/controls/QivButton.h"

namespace {

constexpr int TintColorPercent = 30;
constexpr int FocusBrightening = 35;
constexpr int MouseMoveBrightening = 50;
constexpr int DisabledDarkening = 50;

int StepsOf(TQivButton::TdxQuality quality) {
    return quality == bqLow ? 8 : quality == bqMiddle ? 16 : 32;
}

QImage BitmapOf(const TPicture& picture, int brightening = 0) {
    if (picture.IsEmpty())
        return {};
    QImage bitmap = GraphicToBitmap(picture.Image());
    if (brightening > 0)
        BrightenBitmap(bitmap, brightening);
    else if (brightening < 0)
        DarkenBitmap(bitmap, -brightening);
    return bitmap;
}

} // namespace

TColor FaceColorOf(const TQivButton& button, TButtonLook look) {
    switch (look) {
    case lookDisabled:
        return button.AutoDisable() ? DisabledGrayOf(button.ColorUp()) : button.ColorDisabled();
    case lookMouseMove:
        return button.ColorMouseMove();
    case lookFocus:
        return button.ShowFocusColorRect() ? button.ColorFocus() : button.ColorUp();
    case lookDown:
        return button.ColorDown();
    default:
        return button.ColorUp();
    }
}

TColor GradientTintOf(TColor color) {
    return BlendColors(color, clWhite, TintColorPercent);
}

const QImage& TButtonFaces::Of(TButtonLook look) {
    std::optional<QImage>& face = FFaces[look];
    if (!face)
        face = FButton.Style() == btsImage ? PictureFace(look) : GradientFace(look);
    return *face;
}

QSize TButtonFaces::SizeOf(TButtonLook look) const {
    const bool withoutBorder = FButton.BorderHover() && (look == lookUp || look == lookDisabled);
    const int border = withoutBorder ? 0 : FButton.BorderWidth();
    return FButton.size() - 2 * QSize(border, border);
}

QImage TButtonFaces::PictureOf(TButtonLook look) const {
    const TPicture& up = FButton.ImageUp();
    switch (look) {
    case lookDisabled:
        return FButton.AutoDisable() ? BitmapOf(up, -DisabledDarkening) : BitmapOf(FButton.ImageDisabled());
    case lookMouseMove:
        return FButton.AutoMouseMove() ? BitmapOf(up, MouseMoveBrightening) : BitmapOf(FButton.ImageMouseMove());
    case lookFocus:
        return FButton.AutoFocus() ? BitmapOf(up, FocusBrightening) : BitmapOf(FButton.ImageFocus());
    case lookDown:
        return BitmapOf(FButton.ImageDown());
    default:
        return BitmapOf(up);
    }
}

QImage TButtonFaces::PictureFace(TButtonLook look) const {
    QImage picture = PictureOf(look);
    if (picture.isNull() || !FButton.ImageTile())
        return picture;
    return DrawTiledWithBorders(picture, SizeOf(look), FButton.ImgBorders(), clWhite);
}

QImage TButtonFaces::GradientFace(TButtonLook look) const {
    const TColor color = FaceColorOf(FButton, look);
    TBandedGradient gradient{GradientTintOf(color), color, StepsOf(FButton.GradientQuality()), gdTopToBottom,
                             FButton.GradientQuality() == bqHigh};
    if (look == lookDown)
        std::swap(gradient.Color1, gradient.Color2);
    QImage face;
    FillGradientBitmap(SizeOf(look), gradient, face);
    return face;
}
