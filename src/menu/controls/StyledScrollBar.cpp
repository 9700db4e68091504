#include "menu/controls/StyledScrollBar.h"

#include "menu/controls/ControlDrawing.h"

#include <QPainter>
#include <QStyleOptionSlider>

TStyledScrollBar::TStyledScrollBar(QWidget* parent) : QScrollBar(parent) {
    setAttribute(Qt::WA_Hover);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TStyledScrollBar::Apply(const TControlScrollBar& settings) {
    FSettings = settings;
    setTracking(settings.Tracking);
    update();
}

void TStyledScrollBar::paintEvent(QPaintEvent*) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const bool vertical = orientation() == Qt::Vertical;
    const std::pair<QStyle::SubControl, Qt::ArrowType> parts[] = {
        {QStyle::SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow},
        {QStyle::SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow},
        {QStyle::SC_ScrollBarSlider, Qt::NoArrow}};

    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FSettings.Color));
    for (const auto& [part, arrow] : parts) {
        const QRect area = style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
        const bool hot = FSettings.Style == ssHotTrack && underMouse() && area.contains(mapFromGlobal(QCursor::pos()));
        PaintPart(painter, area, hot);
        if (arrow != Qt::NoArrow)
            DrawArrowHead(painter, area, arrow, hot ? clHighlightText : clBtnText);
    }
}

void TStyledScrollBar::PaintPart(QPainter& painter, const QRect& rect, bool hot) const {
    painter.fillRect(rect, ToQColor(hot ? clHighlight : clBtnFace));
    if (FSettings.Style == ssRegular)
        Frame3D(painter, Frame3D(painter, rect, cl3DLight, cl3DDkShadow), clBtnHighlight, clBtnShadow);
    else
        DrawFrame(painter, clBtnShadow, rect);
}
