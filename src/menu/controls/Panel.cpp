#include "menu/controls/Panel.h"

#include "menu/controls/CaptionLayout.h"
#include "menu/controls/ControlDrawing.h"
#include "toolkit/text/Text.h"

#include <QPainter>

namespace {

constexpr QSize DefaultSize(185, 41);

QRect Shrunk(const QRect& rect, int pixels) {
    return rect - (QMargins() + std::clamp(pixels, 0, QWIDGETSIZE_MAX));
}

} // namespace

TPanel::TPanel(QWidget* parent) : TFramedControl(parent) {
    SetBounds(0, 0, DefaultSize.width(), DefaultSize.height());
    SetParentColor(false);
    SetColor(clBtnFace);
}

void TPanel::BevelsChanged() {
    Realign();
    update();
}

QRect TPanel::Inside(const QRect& rect, TBevelCut bevel) const {
    return Shrunk(rect, bevel == bvNone ? 0 : FBevelWidth);
}

QRect TPanel::InnerBevelRect() const {
    return Shrunk(Inside(contentsRect(), FBevelOuter), FBorderWidth);
}

QRect TPanel::AlignArea() const {
    return Inside(InnerBevelRect(), FBevelInner);
}

void TPanel::PaintBevel(QPainter& painter, const QRect& rect, TBevelCut bevel) const {
    if (bevel == bvRaised)
        Frame3D(painter, rect, clBtnHighlight, clBtnShadow, FBevelWidth);
    else if (bevel == bvLowered)
        Frame3D(painter, rect, clBtnShadow, clBtnHighlight, FBevelWidth);
}

void TPanel::paintEvent(QPaintEvent* event) {
    TFramedControl::paintEvent(event);
    QPainter painter(this);
    PaintBevel(painter, contentsRect(), FBevelOuter);
    PaintBevel(painter, InnerBevelRect(), FBevelInner);

    const Qt::Alignment alignment = ToQtAlignment(FAlignment) | Qt::AlignVCenter;
    painter.setFont(Font().ToQFont());
    painter.setPen(ToQColor(Font().Color));
    painter.drawText(AlignArea(), alignment.toInt() | Qt::TextExpandTabs | Qt::TextShowMnemonic, ToLf(FCaption));
}
