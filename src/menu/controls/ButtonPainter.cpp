#include "menu/controls/ButtonPainter.h"

#include "foundation/graphics/Colors.h"
#include "foundation/graphics/Drawing.h"
#include "menu/controls/CaptionLayout.h"
#include "menu/controls/ControlDrawing.h"

#include <algorithm>

namespace {

constexpr int RingWidth = 2;
constexpr int FocusRectInset = 1;
constexpr int CaptionInset = 2;
constexpr int CaptionGap = 2;
constexpr int GlyphMargin = 3;

QRect Shrunk(const QRect& rect, int inset) {
    return rect.adjusted(inset, inset, -inset, -inset);
}

TColor HalfAndHalf(TColor a, TColor b) {
    return BlendColors(a, b, 50);
}

/// Where something begins that leaves `room` pixels free and keeps `margin` from the edge that it is aligned to.
int Offset(TAlignment alignment, int room, int margin = 0) {
    return alignment == taLeftJustify ? margin : alignment == taRightJustify ? room - margin : room / 2;
}

int Offset(TVAlignment alignment, int room, int margin = 0) {
    return alignment == taTop ? margin : alignment == taBottom ? room - margin : room / 2;
}

/// A frame that cuts each corner with one pixel.
void DrawRoundFrame(QPainter& painter, TColor color, const QRect& rect) {
    const int left = rect.left(), top = rect.top(), right = rect.right(), bottom = rect.bottom();
    DrawPolyline(painter, color,
                 {{left + 2, top},
                  {right - 2, top},
                  {right, top + 2},
                  {right, bottom - 2},
                  {right - 2, bottom},
                  {left + 2, bottom},
                  {left, bottom - 2},
                  {left, top + 2},
                  {left + 2, top}});
}

/// The fonts of the first and of the second caption.
std::pair<TFont, TFont> FontsOf(const TQivButton& button, TButtonLook look) {
    const auto pick = [&](bool useFirst, const TFont& first, bool useSecond, const TFont& second) {
        return std::pair(useFirst ? first : button.Font(), useSecond ? second : button.Font2());
    };
    switch (look) {
    case lookDisabled:
        return pick(button.FontDisabledUse(), button.FontDisabled(), button.Font2DisabledUse(), button.Font2Disabled());
    case lookMouseMove:
        return pick(button.FontMouseMoveUse(), button.FontMouseMove(), button.Font2MouseMoveUse(),
                    button.Font2MouseMove());
    case lookFocus:
        return pick(button.FontFocusUse(), button.FontFocus(), button.Font2FocusUse(), button.Font2Focus());
    case lookDown:
        return pick(button.FontDownUse(), button.FontDown(), button.Font2DownUse(), button.Font2Down());
    default:
        return {button.Font(), button.Font2()};
    }
}

} // namespace

TButtonPainter::TButtonPainter(const TQivButton& button, TButtonFaces& faces, const QImage& glyph, QPainter& painter)
    : FButton(button), FFaces(faces), FGlyph(glyph), FPainter(painter), FLook(button.Look()),
      FFaceColor(FaceColorOf(button, FLook)), FPressed(button.IsDownShown()),
      FBorderWidth(!button.BorderHover() || button.IsHighlighted() || FPressed ? button.BorderWidth() : 0),
      FFaceRect(Shrunk(button.rect(), FBorderWidth)) {}

void TButtonPainter::Paint() {
    FPainter.save();
    FPainter.fillRect(FButton.rect(), ToQColor(FButton.Color()));
    PaintFace();
    const QRect content = ContentRect();
    if (FButton.DrawState().testFlag(dsFocused) && FButton.ShowFocusRect() && content.isValid())
        DrawFocusRectPoints(FPainter, content.topLeft(), content.bottomRight());
    if (FBorderWidth > 0 && FButton.Shape() == sfmRect)
        PaintRectBorder();
    else if (FBorderWidth > 0)
        PaintRoundBorder();
    PaintContent(Shrunk(content, CaptionInset));
    FPainter.restore();
}

void TButtonPainter::PaintFace() {
    switch (FButton.Style()) {
    case btsColor:
        return FPainter.fillRect(FFaceRect, ToQColor(FFaceColor));
    case btsImage:
        return FPainter.drawImage(FFaceRect.topLeft(), FFaces.Of(FFaces.Of(FLook).isNull() ? lookUp : FLook));
    case btsGradient:
        return PaintGradientFace();
    }
}

void TButtonPainter::PaintGradientFace() {
    const auto copy = [this](TButtonLook look, const QRect& target) {
        if (target.isValid())
            FPainter.drawImage(target.topLeft(), FFaces.Of(look), QRect(QPoint(), target.size()));
    };
    // Of a highlight only a ring remains around the up face.
    const bool hasRing = FLook == lookMouseMove || (FLook == lookFocus && FButton.ShowFocusColorRect());
    copy(FLook == lookFocus && !hasRing ? lookUp : FLook, FFaceRect);
    if (hasRing)
        copy(lookUp, Shrunk(FFaceRect, RingWidth));
}

TColor TButtonPainter::InnerLightColor() const {
    return HalfAndHalf(FButton.BorderColorLight(),
                       FButton.Style() == btsGradient ? GradientTintOf(FFaceColor) : FFaceColor);
}

TColor TButtonPainter::InnerShadowColor() const {
    return HalfAndHalf(FButton.BorderColorDarkShadow(), FFaceColor);
}

void TButtonPainter::PaintRectBorder() {
    const int w = FButton.width(), h = FButton.height();
    if (FButton.BorderStyle() == bdsSingle) {
        DrawFrame(FPainter, FButton.BorderColor(), FButton.rect());
    } else if (FPressed) {
        DrawFrame(FPainter, FButton.BorderColorDarkShadow(), FButton.rect());
        DrawFrame(FPainter, InnerShadowColor(), Shrunk(FButton.rect(), 1));
    } else {
        DrawPolyline(FPainter, FButton.BorderColorLight(), {{0, h - 1}, {0, 0}, {w - 1, 0}});
        DrawPolyline(FPainter, FButton.BorderColorDarkShadow(), {{w - 1, 0}, {w - 1, h - 1}, {-1, h - 1}});
        DrawPolyline(FPainter, InnerLightColor(), {{1, h - 3}, {1, 1}, {w - 2, 1}});
        DrawPolyline(FPainter, InnerShadowColor(), {{w - 2, 1}, {w - 2, h - 2}, {0, h - 2}});
    }
}

void TButtonPainter::PaintRoundBorder() {
    const int w = FButton.width(), h = FButton.height();
    DrawRoundFrame(FPainter, FButton.BorderColor(), FButton.rect());
    FPainter.setPen(ToQColor(HalfAndHalf(FButton.Color(), FButton.BorderColor())));
    DrawLine(FPainter, {0, 1}, {2, -1});
    DrawLine(FPainter, {w - 2, 0}, {w, 2});
    DrawLine(FPainter, {0, h - 2}, {2, h});
    DrawLine(FPainter, {w - 3, h}, {w, h - 3});

    if (FButton.BorderStyle() != bds3D)
        return;
    if (FPressed)
        return DrawRoundFrame(FPainter, FFaceColor, Shrunk(FButton.rect(), 1));
    DrawPolyline(FPainter, InnerShadowColor(), {{2, h - 2}, {w - 2, h - 2}});
    DrawPolyline(FPainter, InnerShadowColor(), {{w - 2, 2}, {w - 2, h - 2}});
    DrawPolyline(FPainter, HalfAndHalf(InnerShadowColor(), FFaceColor), {{w - 3, h - 3}, {w - 2, h - 2}});
    DrawPolyline(FPainter, InnerLightColor(), {{1, h - 3}, {1, 1}});
    DrawPolyline(FPainter, InnerLightColor(), {{2, 1}, {w - 2, 1}});
}

QRect TButtonPainter::ContentRect() const {
    const QRect content = Shrunk(FFaceRect, FocusRectInset);
    if (FButton.ContentBorderUse()) {
        return content.marginsRemoved({FButton.ContentBorderLeft(), FButton.ContentBorderTop(),
                                       FButton.ContentBorderRight(), FButton.ContentBorderBottom()});
    }
    return FButton.Style() == btsImage ? content.marginsRemoved(FButton.ImgBorders()) : content;
}

QRect TButtonPainter::WithoutGlyph(const QRect& area) const {
    if (FGlyph.isNull())
        return area;
    const QSize taken = FGlyph.size() + QSize(FButton.GlyphSpacing(), FButton.GlyphSpacing());
    switch (FButton.GlyphLayout()) {
    case blGlyphLeft:
        return area.adjusted(taken.width(), 0, 0, 0);
    case blGlyphRight:
        return area.adjusted(0, 0, -taken.width(), 0);
    case blGlyphTop:
        return area.adjusted(0, taken.height(), 0, 0);
    default:
        return area.adjusted(0, 0, 0, -taken.height());
    }
}

/// Beside the captions along the axis of the layout, and aligned on the whole face across it.
QPoint TButtonPainter::GlyphPosition(const std::optional<QRect>& textBlock) const {
    const QSize room = FFaceRect.size() - FGlyph.size();
    const QPoint onFace = FFaceRect.topLeft() + PressedShift() +
                          QPoint(Offset(FButton.AlignmentH(), room.width(), GlyphMargin),
                                 Offset(FButton.AlignmentV(), room.height(), GlyphMargin));
    if (!textBlock)
        return onFace;
    const int spacing = FButton.GlyphSpacing();
    switch (FButton.GlyphLayout()) {
    case blGlyphLeft:
        return {textBlock->x() - FGlyph.width() - spacing, onFace.y()};
    case blGlyphRight:
        return {textBlock->x() + textBlock->width() + spacing, onFace.y()};
    case blGlyphTop:
        return {onFace.x(), textBlock->y() - FGlyph.height() - spacing};
    default:
        return {onFace.x(), textBlock->y() + textBlock->height() + spacing};
    }
}

std::optional<TCaptionLayout> TButtonPainter::LaidOut(const QString& text, const TFont& font, int width) const {
    if (text.isEmpty())
        return std::nullopt;
    return TCaptionLayout(text, font, {.ShowAccelChar = FButton.ShowAccelChar(), .WordWrap = true, .EndEllipsis = true},
                          width);
}

Qt::Alignment TButtonPainter::LineAlignment() const {
    if (FGlyph.isNull())
        return ToQtAlignment(FButton.AlignmentH());
    return FButton.GlyphLayout() == blGlyphRight ? Qt::AlignRight : Qt::AlignLeft;
}

/// The two captions form one block, in which the narrower one is aligned as the block is in the area.
void TButtonPainter::PaintContent(const QRect& area) {
    const QRect textArea = WithoutGlyph(area);
    const auto [font1, font2] = FontsOf(FButton, FLook);
    const auto first = LaidOut(FButton.Caption(), font1, textArea.width());
    const auto second = LaidOut(FButton.Caption2(), font2, textArea.width());
    const QSize firstSize = first ? first->Size() : QSize(0, 0);
    const QSize secondSize = second ? second->Size() : QSize(0, 0);
    const int secondTop = firstSize.height() + (first && second ? CaptionGap : 0);

    QRect block(0, 0, std::max(firstSize.width(), secondSize.width()), secondTop + secondSize.height());
    block.translate(textArea.topLeft() + PressedShift());
    block.translate(Offset(FButton.AlignmentH(), textArea.width() - block.width()),
                    Offset(FButton.AlignmentV(), textArea.height() - block.height()));
    FPainter.drawImage(GlyphPosition(first || second ? std::optional(block) : std::nullopt), FGlyph);

    const auto draw = [&](const TCaptionLayout& caption, int top, bool engraveWhenDisabled) {
        const QPoint offset(Offset(FButton.AlignmentH(), block.width() - caption.Size().width()), top);
        caption.DrawCaption(FPainter, QRect(block.topLeft() + offset, caption.Size()), LineAlignment(),
                            FButton.Enabled() || !engraveWhenDisabled);
    };
    if (first)
        draw(*first, 0, FButton.AutoDisableFont1());
    if (second)
        draw(*second, secondTop, FButton.AutoDisableFont2());
}
