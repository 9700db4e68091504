#include "menu/controls/QivImageMain.h"

#include "foundation/graphics/Geometry.h"
#include "foundation/graphics/Pictures.h"

#include <QPainter>

namespace {

constexpr QSize InitialSize(105, 105);

} // namespace

TQivImageMain::TQivImageMain(QWidget* parent) : TGraphicControl(parent) {
    resize(InitialSize);
    connect(&FAnimation, &TPictureAnimation::OnFrameChanged, this, &TQivImageMain::PrepareShownImage);
}

void TQivImageMain::SetPicture(const TPicture& picture) {
    FPicture = picture;
    RestartAnimation();
    AdjustSize();
}

void TQivImageMain::DrawOnCanvas(const std::function<void(QPainter&)>& draw) {
    if (FPicture.Kind() != pkNone && FPicture.Kind() != pkBitmap)
        throw EInvalidOperation("Ein Bild kann nur geändert werden, wenn es ein Bitmap enthält");
    QImage bitmap = FPicture.IsEmpty() ? FilledBitmap(size(), clWhite) : GraphicToBitmap(FPicture);
    QPainter painter(&bitmap);
    draw(painter);
    painter.end();
    SetPicture(TPicture(bitmap));
}

QRect TQivImageMain::DestRect() const {
    if (FStretch)
        return rect();
    const QRect picture(QPoint(), FPicture.Size());
    return FCenter ? CenterRectIn(picture, rect()) : picture;
}

void TQivImageMain::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && !FPicture.IsEmpty() && Align() != alClient) {
        if (Align() != alTop && Align() != alBottom)
            width = FPicture.Width();
        if (Align() != alLeft && Align() != alRight)
            height = FPicture.Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

QImage TQivImageMain::ShownImageOf(const QImage& frame) const {
    return FTransparent && !frame.hasAlphaChannel() ? WithTransparentColor(frame, BottomLeftColor(frame)) : frame;
}

void TQivImageMain::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawImage(DestRect(), FStretch ? StretchedImage() : FShownImage);
}

// A painter would scale again for every paint, and skips pixels when it shrinks: fine lines would break up.
const QImage& TQivImageMain::StretchedImage() {
    if (size() == FShownImage.size() || FShownImage.isNull())
        return FShownImage;
    if (const QSize pixels = size() * devicePixelRatio(); FStretchedImage.size() != pixels)
        FStretchedImage = FShownImage.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return FStretchedImage;
}

void TQivImageMain::showEvent(QShowEvent* event) {
    TGraphicControl::showEvent(event);
    if (FPicture.IsAnimated())
        RestartAnimation();
}

void TQivImageMain::hideEvent(QHideEvent* event) {
    TGraphicControl::hideEvent(event);
    FAnimation.Stop();
}

void TQivImageMain::AdjustSize() {
    if (FAutoSize)
        SetBounds(x(), y(), width(), height());
}

void TQivImageMain::RestartAnimation() {
    if (FPicture.IsAnimated() && isVisible())
        FAnimation.Start(FPicture);
    else
        FAnimation.Stop();
    PrepareShownImage();
}

void TQivImageMain::PrepareShownImage() {
    FShownImage = ShownImageOf(FAnimation.IsRunning() ? FAnimation.Frame() : FPicture.Image());
    if (FShownImage.hasAlphaChannel())
        FShownImage.convertTo(QImage::Format_ARGB32_Premultiplied);
    FStretchedImage = {};
    update();
}
