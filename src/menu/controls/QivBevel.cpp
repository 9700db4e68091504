#include "menu/controls/QivBevel.h"

#include "foundation/graphics/Colors.h"
#include "menu/controls/ControlDrawing.h"

namespace {

constexpr int InitialExtent = 50;
constexpr int LineBlackPercent = 8;

} // namespace

TQivBevel::TQivBevel(TBevelShape shape, QWidget* parent) : TGraphicControl(parent), FShape(shape) {
    SetBounds(0, 0, InitialExtent, InitialExtent);
    ShapeChanged();
}

void TQivBevel::ShapeChanged() {
    const auto policy = [](bool isThin) { return isThin ? QSizePolicy::Fixed : QSizePolicy::Preferred; };
    setSizePolicy(policy(FShape == bsLeftLine || FShape == bsRightLine),
                  policy(FShape == bsTopLine || FShape == bsBottomLine));
    update();
}

void TQivBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TColor line = BlendColors(clBlack, ColorOfParent(), LineBlackPercent);
    const TColor topLeft = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
    const QRect box = rect();
    switch (FShape) {
    case bsBox:
        DrawFrame(painter, bottomRight, box);
        return DrawPolyline(painter, topLeft, {box.bottomLeft(), box.topLeft(), box.topRight()});
    case bsFrame:
        DrawFrame(painter, bottomRight, box.adjusted(1, 1, 0, 0));
        return DrawFrame(painter, topLeft, box.adjusted(0, 0, -1, -1));
    case bsTopLine:
        return DrawPolyline(painter, line, {{0, 0}, {width(), 0}});
    case bsBottomLine:
        return DrawPolyline(painter, line, {box.bottomLeft(), {width(), box.bottom()}});
    case bsLeftLine:
        return DrawPolyline(painter, line, {{0, 0}, {0, height()}});
    case bsRightLine:
        return DrawPolyline(painter, line, {box.topRight(), {box.right(), height()}});
    case bsSpacer:
        return;
    }
}
