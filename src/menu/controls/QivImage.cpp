#include "menu/controls/QivImage.h"

#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Drawing.h"
#include "foundation/graphics/Gradients.h"
#include "foundation/graphics/Pictures.h"

#include <algorithm>

TQivImage::TQivImage(QWidget* parent) : TQivImageMain(parent) {
    SetColor(clWhite);
    connect(this, &TControl::OnMouseLeave, this, &TQivImage::OnMouseExit);
}

void TQivImage::SetGradientAngle(int angle) {
    angle = std::clamp(angle, -180, 180);
    if (std::exchange(FGradientAngle, angle) != angle)
        RenderIf(isGradient);
}

void TQivImage::PaintAuto() {
    if (!IsLoading())
        SetPictureWhenNeeded([this] { return Render(); });
}

void TQivImage::Resized() {
    TQivImageMain::Resized();
    if (IsPicturePending() || !Picture().IsAnimated())
        PaintAuto();
}

QImage TQivImage::ShownImageOf(const QImage& frame) const {
    // Only an animation comes here unrendered.
    return Picture().IsAnimated() && !Transparent() ? GraphicToBitmap(frame) : frame;
}

void TQivImage::paintEvent(QPaintEvent* event) {
    TQivImageMain::paintEvent(event);
    if (FStyle == isPicture && FFrameIfNoPicture && IsEmpty()) {
        QPainter painter(this);
        DrawDashedFrame(painter, size());
    }
}

void TQivImage::RenderIf(TQivImageStyle style) {
    if (FStyle == style)
        PaintAuto();
}

void TQivImage::SourceChanged() {
    FSource = {};
    PaintAuto();
}

TPicture TQivImage::Render() {
    switch (FStyle) {
    case isPicture:
        return FPictureOriginal.IsAnimated() && Enabled() ? FPictureOriginal : TPicture(RenderPicture());
    case isColor:
        return TPicture(WithSeeThrough(FilledBitmap(size(), Color())));
    case isGradient:
        return TPicture(WithSeeThrough(RenderGradient()));
    case isNone:
        break;
    }
    return {};
}

QImage TQivImage::RenderPicture() {
    if (IsEmpty())
        return {};
    if (FPictureSize != psTile && FPictureSize != psBorderTile)
        return Source().scaled(FittedSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QMargins borders(FBorderLeft, FBorderTop, FBorderRight, FBorderBottom);
    return DrawTiledWithBorders(Source(), size(), FPictureSize == psBorderTile ? borders : QMargins(),
                                Transparent() ? clNone : clWhite);
}

QImage TQivImage::RenderGradient() const {
    TGradient gradient{.Style = FGradientStyle,
                       .Color1 = FGradientColor1,
                       .Color2 = FGradientColor2,
                       .Tiles = {FGradientTile1Size, FGradientTile2Size, FGradientTileAutoSize},
                       .Angle = FGradientAngle,
                       .Steps = FGradientSteps};
    if (FGradientStyle == gsQuad) {
        constexpr int MaxCells = 1000;
        constexpr int PalePercent = 70;
        gradient.Color1 = BlendColors(FGradientColor2, clWhite, PalePercent);
        gradient.Color2 = FGradientColor1;
        gradient.Color3 = FGradientColor2;
        gradient.Color4 = BlendColors(FGradientColor1, clWhite, PalePercent);
        gradient.Tiles = {MaxCells, MaxCells};
    } else if (FGradientStyle == gsBoxRounded) {
        gradient.Color2 = SeeThroughColor();
    }

    QImage bitmap = FilledBitmap(size(), clWhite);
    if (!bitmap.isNull()) {
        QPainter painter(&bitmap);
        DrawGradient(painter, bitmap.rect(), gradient);
    }
    return bitmap;
}

// The key colour turns into transparency before anything mixes pixels, so that no fringe of it remains.
const QImage& TQivImage::Source() {
    if (FSource.isNull()) {
        FSource = Transparent() ? WithSeeThrough(FPictureOriginal.Image()) : GraphicToBitmap(FPictureOriginal);
        if (!Enabled())
            ColorizeBitmap(FSource, FDisabledColor, FDisabledColor, clNone);
    }
    return FSource;
}

QSize TQivImage::FittedSize() const {
    const QSize original = FPictureOriginal.Size();
    const auto fitted = [&](TFitRule rule) {
        return FitPictureToBox(FPictureOriginal, size(), rule).value_or(QSize());
    };
    switch (FPictureSize) {
    case psOriginalHeight:
        return {width(), original.height()};
    case psOriginalWidth:
        return {original.width(), height()};
    case psStretch:
        return size();
    case psRatioMinimize:
        return fitted({.Shrink = true});
    case psRatioMaximize:
        return fitted({.Enlarge = true});
    case psRatioBoth:
        return fitted({.Shrink = true, .Enlarge = true});
    default:
        return original;
    }
}

TColor TQivImage::SeeThroughColor() const {
    if (FStyle == isGradient && FGradientStyle == gsBoxRounded)
        return InvertColor(FGradientColor1);
    if (FTransparentColorUse)
        return FTransparentColor;
    // A GIF says itself what is transparent, whatever lies in its corner.
    return FPictureOriginal.Kind() == pkGif ? clFuchsia : BottomLeftColor(FPictureOriginal.Image());
}

QImage TQivImage::WithSeeThrough(const QImage& image) const {
    return Transparent() ? WithTransparentColor(image, SeeThroughColor()) : image;
}
