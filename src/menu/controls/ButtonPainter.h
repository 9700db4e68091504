#pragma once

#include "menu/controls/QivButton.h"

class TCaptionLayout;

/// One painting of a button: face, focus rectangle, border, glyph and captions, in this order.
class TButtonPainter {
public:
    TButtonPainter(const TQivButton& button, TButtonFaces& faces, const QImage& glyph, QPainter& painter);

    void Paint();

private:
    void PaintFace();
    void PaintGradientFace();
    void PaintRectBorder();
    void PaintRoundBorder();
    void PaintContent(const QRect& area);

    QRect ContentRect() const;
    QRect WithoutGlyph(const QRect& area) const;
    QPoint PressedShift() const { return FPressed ? QPoint(1, 1) : QPoint(); }
    QPoint GlyphPosition(const std::optional<QRect>& textBlock) const;
    std::optional<TCaptionLayout> LaidOut(const QString& text, const TFont& font, int width) const;
    Qt::Alignment LineAlignment() const;
    TColor InnerLightColor() const;
    TColor InnerShadowColor() const;

    const TQivButton& FButton;
    TButtonFaces& FFaces;
    const QImage& FGlyph;
    QPainter& FPainter;
    const TButtonLook FLook;
    const TColor FFaceColor;
    const bool FPressed;
    /// 0 while a hover border is hidden.
    const int FBorderWidth;
    const QRect FFaceRect;
};
