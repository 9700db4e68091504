#include "menu/viewers/QivShapeForm.h"

#include "foundation/graphics/Bitmaps.h"

#include <utility>

void TQivShapeForm::SetEnabled(bool enabled) {
    FEnabled = enabled;
    if (enabled) {
        Reshape();
    } else if (const auto old = std::exchange(FOldBorderStyle, std::nullopt); old && Form) {
        Form->clearMask();
        SetBorderStyle(*old);
    }
}

void TQivShapeForm::SetBitmap(const QImage& bitmap) {
    FBitmap = bitmap;
    Reshape();
}

void TQivShapeForm::SetXOffset(int offset) {
    FOffset.setX(offset);
    Reshape();
}

void TQivShapeForm::SetYOffset(int offset) {
    FOffset.setY(offset);
    Reshape();
}

void TQivShapeForm::Reshape() {
    if (!FEnabled || !Form || FBitmap.isNull())
        return;
    if (!FOldBorderStyle)
        FOldBorderStyle = Form->windowFlags();
    SetBorderStyle(Form->windowFlags() | Qt::FramelessWindowHint);
    Form->setMask(BitmapToRegion(FBitmap, FOffset));
}

void TQivShapeForm::SetBorderStyle(Qt::WindowFlags style) {
    // New flags hide a window.
    const bool wasVisible = Form->isVisible();
    Form->setWindowFlags(style);
    if (wasVisible)
        Form->show();
}
