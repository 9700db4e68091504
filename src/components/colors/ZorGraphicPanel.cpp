#include "components/colors/ZorGraphicPanel.h"

#include "components/colors/PickMarks.h"
#include "foundation/graphics/Colors.h"
#include "toolkit/Rounding.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MarkerRadius = 4;

} // namespace

TZorGraphicPanel::TZorGraphicPanel(TGradientType type, QWidget* parent) : QWidget(parent), FType(type) {
    setFocusPolicy(Qt::ClickFocus);
}

void TZorGraphicPanel::SetHSL(const THSL& hsl) {
    if (FType == tSatLum && hsl.H != FHSL.H)
        FBitmap = {};
    FHSL = hsl;
    update();
}

QPoint TZorGraphicPanel::MarkerPos() const {
    if (FType == tHue)
        return {std::min(MulDiv(FHSL.H, width(), FullCircle), width() - 1), MarkerRadius};
    return {std::min(MulDiv(FHSL.S, width(), 255), width() - 1),
            std::min(MulDiv(255 - FHSL.L, height(), 255), height() - 1)};
}

THSL TZorGraphicPanel::ValuesAt(QPoint point) const {
    const int x = std::clamp(point.x(), 0, width());
    const int y = std::clamp(point.y(), 0, height());
    if (FType == tHue)
        return {MulDiv(FullCircle, x, width()), FHSL.S, FHSL.L};
    return {FHSL.H, MulDiv(255, x, width()), MulDiv(255, height() - y, height())};
}

void TZorGraphicPanel::BuildBitmap() {
    FBitmap = QImage(size(), QImage::Format_RGB32);
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const THSL values = ValuesAt({x, y});
            FBitmap.setPixel(x, y, ColorToPixel24(HSVToRGB(FType == tHue ? THSL{values.H, 255, 255} : values)));
        }
    }
}

void TZorGraphicPanel::paintEvent(QPaintEvent* /*event*/) {
    if (FBitmap.size() != size())
        BuildBitmap();
    QPainter painter(this);
    painter.drawImage(0, 0, FBitmap);
    DrawPickMarker(painter, MarkerPos(), MarkerRadius);
}

void TZorGraphicPanel::mousePressEvent(QMouseEvent* event) {
    Pick(*event);
}

void TZorGraphicPanel::mouseMoveEvent(QMouseEvent* event) {
    Pick(*event);
}

void TZorGraphicPanel::Pick(const QMouseEvent& event) {
    if (!event.buttons().testFlag(Qt::LeftButton))
        return;
    const THSL values = ValuesAt(event.pos());
    SetHSL(values);
    emit OnHSLChange(values);
}
