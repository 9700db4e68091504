#include "components/colors/PickImage.h"

#include "components/colors/PickMarks.h"
#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Geometry.h"
#include "toolkit/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize SliderSize(26, 256);
constexpr int HalfSlider = SliderSize.height() / 2;

void FillHalf(QPainter& painter, int top, TColor from, TColor to) {
    constexpr int Bands = 256;
    for (int band = 0; band < Bands; ++band) {
        const auto channel = [&](auto of) { return of(from) + MulDiv(band, of(to) - of(from), Bands - 1); };
        const int start = MulDiv(band, HalfSlider, Bands);
        const int end = MulDiv(band + 1, HalfSlider, Bands);
        painter.fillRect(RectFromEdges(0, top + start, SliderSize.width(), top + end),
                         QColor(channel(RedOf), channel(GreenOf), channel(BlueOf)));
    }
}

} // namespace

TPickImage::TPickImage(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setCursor(EyedropperCursor());
    setFixedSize(0, 0);
}

void TPickImage::SetImage(const QImage& image) {
    FImage = image;
    setFixedSize(image.size());
    update();
}

void TPickImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).drawImage(0, 0, FImage);
}

void TPickImage::mousePressEvent(QMouseEvent* event) {
    Pick(*event);
}

void TPickImage::mouseMoveEvent(QMouseEvent* event) {
    Pick(*event);
}

void TPickImage::Pick(const QMouseEvent& event) {
    if (FImage.isNull() || !event.buttons())
        return;
    const QPoint pixel(std::clamp(event.pos().x(), 0, FImage.width() - 1),
                       std::clamp(event.pos().y(), 0, FImage.height() - 1));
    emit OnPick(PixelToColor(FImage.pixel(pixel)), pixel);
}

TColorSlider::TColorSlider(const QString& name, QWidget* parent) : TPickImage(name, parent) {
    SetColors(clWhite, clGray, clBlack);
    connect(this, &TPickImage::OnPick, this, [this](TColor /*color*/, QPoint pixel) {
        FMarkerRow = pixel.y();
        update();
    });
}

void TColorSlider::SetColors(TColor top, TColor middle, TColor bottom) {
    QImage strip(SliderSize, QImage::Format_RGB32);
    QPainter painter(&strip);
    FillHalf(painter, 0, top, middle);
    FillHalf(painter, HalfSlider, middle, bottom);
    painter.end();
    FMarkerRow = HalfSlider;
    SetImage(strip);
}

void TColorSlider::paintEvent(QPaintEvent* event) {
    TPickImage::paintEvent(event);
    QPainter painter(this);
    DrawPickMarker(painter, {width() / 2, FMarkerRow}, 3);
}
