#include "designer/surface/StretchHandle.h"

#include <QPaintEvent>
#include <QPainter>

// The grips and the dotted outline. Only their own pixels are ever repainted, which keeps a full page quick.

namespace {

constexpr TColor SingleColor = clBlack;
constexpr TColor SecondaryColor = clGray;
constexpr TColor LockedColor = clRed;

void DrawOutline(QPainter& painter, const QRect& outline) {
    const QRect line = outline.adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    painter.drawRect(line);
    QPen dots(Qt::black);
    dots.setDashPattern({1, 1});
    dots.setCapStyle(Qt::FlatCap);
    painter.setPen(dots);
    painter.drawRect(line);
}

} // namespace

QRect TStretchHandle::GripBounds(const TControl& control) const {
    return ChildCount() == 1 ? control.geometry() + GripMargins : control.geometry();
}

QPoint TStretchHandle::OriginOf(const QWidget& widget) const {
    return widget.mapTo(parentWidget(), QPoint()) - pos();
}

/// What its parents leave to be seen of a widget of the design.
QRect TStretchHandle::VisibleRectOf(const QWidget& widget) const {
    if (!widget.isVisibleTo(parentWidget()))
        return {};
    QRect visible(OriginOf(widget), widget.size());
    for (const QWidget* outer = widget.parentWidget(); outer != parentWidget(); outer = outer->parentWidget())
        visible &= QRect(OriginOf(*outer), outer->size());
    return visible;
}

QList<QRect> TStretchHandle::GripRects() const {
    if (!Attached())
        return {};
    const QPoint origin = OriginOf(*SelectionArea());
    QList<QRect> grips;
    for (const TControl* control : FChildList)
        grips += CornerGrips(GripBounds(*control).translated(origin));
    if (ChildCount() == 1)
        grips += EdgeGrips(GripBounds(*SelectedCtrl()).translated(origin));

    const QRect visible = VisibleRectOf(*SelectionArea());
    for (QRect& grip : grips)
        grip &= visible;
    return grips;
}

QRect TStretchHandle::OutlineRect() const {
    if (FRubberBand && FRubberBand->Area)
        return FRubberBand->Frame.translated(OriginOf(*FRubberBand->Area));
    if (FDrag && FDrag->Frame != Frame())
        return FDrag->Frame.translated(OriginOf(*SelectionArea()));
    return {};
}

void TStretchHandle::RefreshCompos() {
    QRegion stale = std::exchange(FShownGrips, {});
    for (const QRect& grip : GripRects())
        stale += grip;
    update(stale);
}

void TStretchHandle::RefreshOutline() {
    const QRect outline = OutlineRect();
    update(FShownOutline);
    FShownOutline = QRegion(outline) - outline.adjusted(1, 1, -1, -1);
    update(FShownOutline);
}

void TStretchHandle::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QColor color = ToQColor(FLocked ? LockedColor : ChildCount() == 1 ? SingleColor : SecondaryColor);
    for (const QRect& grip : GripRects()) {
        if (!event->region().intersects(grip))
            continue;
        // The light rim keeps a grip visible on a dark design.
        painter.fillRect(grip, Qt::white);
        painter.fillRect(grip.marginsRemoved({1, 1, 1, 1}), color);
        FShownGrips += grip;
    }
    if (const QRect outline = OutlineRect(); !outline.isEmpty()) {
        painter.setClipRegion(FShownOutline);
        DrawOutline(painter, outline);
    }
}
