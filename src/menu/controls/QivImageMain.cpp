#include "menu/controls/QivImageMain.h"

#include "foundation/graphics/Geometry.h"
#include "foundation/graphics/Pictures.h"

#include <QPainter>

namespace {

constexpr QSize InitialSize(105, 105);

} // namespace

TQivImageMain::TQivImageMain(QWidget* parent) : TGraphicControl(parent) {
    resize(InitialSize);
    connect(&FAnimation, &TPictureAnimation::OnFrameChanged, this, &TQivImageMain::DropShownImage);
}

const TPicture& TQivImageMain::Picture() const {
    if (FPendingPicture)
        FPicture = std::exchange(FPendingPicture, {})();
    return FPicture;
}

void TQivImageMain::SetPicture(const TPicture& picture) {
    FPicture = picture;
    FPendingPicture = {};
    RestartAnimation();
    AdjustSize();
}

void TQivImageMain::SetPictureWhenNeeded(std::function<TPicture()> render) {
    if (isVisible() || FAutoSize) {
        SetPicture(render());
        return;
    }
    FPendingPicture = std::move(render);
    DropShownImage();
}

void TQivImageMain::DrawOnCanvas(const std::function<void(QPainter&)>& draw) {
    if (Picture().Kind() != pkNone && Picture().Kind() != pkBitmap)
        throw EInvalidOperation("Ein Bild kann nur geändert werden, wenn es ein Bitmap enthält");
    QImage bitmap = Picture().IsEmpty() ? FilledBitmap(size(), clWhite) : GraphicToBitmap(Picture());
    QPainter painter(&bitmap);
    draw(painter);
    painter.end();
    SetPicture(TPicture(bitmap));
}

QRect TQivImageMain::DestRect() const {
    if (FStretch)
        return rect();
    const QRect picture(QPoint(), Picture().Size());
    return FCenter ? CenterRectIn(picture, rect()) : picture;
}

void TQivImageMain::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && !Picture().IsEmpty() && Align() != alClient) {
        if (Align() != alTop && Align() != alBottom)
            width = Picture().Width();
        if (Align() != alLeft && Align() != alRight)
            height = Picture().Height();
    }
    TGraphicControl::SetBounds(left, top, width, height);
}

QImage TQivImageMain::ShownImageOf(const QImage& frame) const {
    return FTransparent && !frame.hasAlphaChannel() ? WithTransparentColor(frame, BottomLeftColor(frame)) : frame;
}

void TQivImageMain::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawImage(DestRect(), FStretch ? StretchedImage() : ShownImage());
}

// A painter would scale again for every paint, and skips pixels when it shrinks: fine lines would break up.
const QImage& TQivImageMain::StretchedImage() {
    if (size() == ShownImage().size() || FShownImage.isNull())
        return FShownImage;
    if (const QSize pixels = size() * devicePixelRatio(); FStretchedImage.size() != pixels)
        FStretchedImage = FShownImage.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return FStretchedImage;
}

void TQivImageMain::showEvent(QShowEvent* event) {
    TGraphicControl::showEvent(event);
    if (Picture().IsAnimated())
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
    if (Picture().IsAnimated() && isVisible())
        FAnimation.Start(Picture());
    else
        FAnimation.Stop();
    DropShownImage();
}

const QImage& TQivImageMain::ShownImage() {
    if (FShownImage.isNull()) {
        FShownImage = ShownImageOf(FAnimation.IsRunning() ? FAnimation.Frame() : Picture().Image());
        if (FShownImage.hasAlphaChannel())
            FShownImage.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    return FShownImage;
}

void TQivImageMain::DropShownImage() {
    FShownImage = {};
    FStretchedImage = {};
    update();
}
