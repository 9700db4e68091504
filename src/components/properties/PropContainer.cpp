#include "components/properties/PropContainer.h"

#include "components/properties/PropMain.h"
#include "foundation/widgets/Controls.h"
#include "menu/controls/ControlDrawing.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>
#include <optional>

namespace {

constexpr int ExpandButtonSide = 9;
constexpr QSize UserButtonSize(13, 11);

template <typename TWidget>
TWidget* Enclosing(const QWidget& control) {
    for (QWidget* outer = control.parentWidget(); outer; outer = outer->parentWidget())
        if (auto* found = qobject_cast<TWidget*>(outer))
            return found;
    return nullptr;
}

/// The scroll area is the tab's page, or lies directly on it.
std::optional<QString> TabCaptionOf(const QWidget& group) {
    const auto* scrollBox = Enclosing<QScrollArea>(group);
    const auto* tabs = scrollBox ? Enclosing<QTabWidget>(*scrollBox) : nullptr;
    if (!tabs)
        return std::nullopt;
    const int index = std::max(tabs->indexOf(scrollBox), tabs->indexOf(scrollBox->parentWidget()));
    return index < 0 ? std::nullopt : std::optional(tabs->tabText(index));
}

} // namespace

TPropContainer::TPropContainer(const QString& caption, QWidget* parent) : TExpandingPanel(parent) {
    SetCaption(caption);
    RefreshExpand();
}

QString TPropContainer::CaptionPath() const {
    const auto* outer = qobject_cast<TPropContainer*>(parentWidget());
    const std::optional<QString> start = outer ? outer->CaptionPath() : TabCaptionOf(*this);
    return start ? *start + CaptionPathSeparator + Caption() : Caption();
}

void TPropContainer::EnableChilds(bool childsEnabled) {
    for (TPropMain* row : findChildren<TPropMain*>(Qt::FindDirectChildrenOnly)) {
        row->setEnabled(childsEnabled);
        row->SetColor(EnabledColor(childsEnabled));
    }
}

void TPropContainer::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(clBtnFace));

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ToQColor(isEnabled() ? FCaptionColor : clGrayText));
    const int right = FShowUserBtn ? UserButtonRect().left() : width();
    const QRect line(QPoint(FLeftBorderWidth - 1, 0), QPoint(right - 1, FTopBorderHeight - 2));
    painter.drawText(line, Qt::AlignVCenter, painter.fontMetrics().elidedText(Caption(), Qt::ElideRight, line.width()));

    PaintExpandButton(painter);
    if (FShowUserBtn)
        PaintUserButton(painter);
    PaintLines(painter);
}

void TPropContainer::mousePressEvent(QMouseEvent* event) {
    const TBarPart part = PartAt(event->position().toPoint());
    if (part == bpUserButton)
        emit OnUserBtnClick();
    else if (part == bpExpandButton)
        SetExpanded(!Expanded());
}

void TPropContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (PartAt(event->position().toPoint()) == bpCaption)
        SetExpanded(!Expanded());
    else
        mousePressEvent(event);
}

TPropContainer::TBarPart TPropContainer::PartAt(QPoint point) const {
    if (point.y() > FTopBorderHeight)
        return bpNone;
    if (FShowUserBtn && point.x() >= UserButtonRect().left() - 1)
        return bpUserButton;
    return point.x() <= ExpandButtonRect().right() + 1 ? bpExpandButton : bpCaption;
}

QRect TPropContainer::ExpandButtonRect() const {
    return {(FLeftBorderWidth - ExpandButtonSide) / 2, (FTopBorderHeight - ExpandButtonSide) / 2, ExpandButtonSide,
            ExpandButtonSide};
}

QRect TPropContainer::UserButtonRect() const {
    const int margin = (FTopBorderHeight - UserButtonSize.height()) / 2;
    return {QPoint(width() - margin - UserButtonSize.width(), margin), UserButtonSize};
}

void TPropContainer::PaintExpandButton(QPainter& painter) const {
    const QRect button = ExpandButtonRect();
    const QPoint at = button.topLeft();
    painter.fillRect(button, ToQColor(FColorExpBtn));
    DrawFrame(painter, FColorExpBtnLine, button);
    DrawPolyline(painter, FColorExpBtnLine, {at + QPoint(2, 4), at + QPoint(7, 4)});
    if (!Expanded())
        DrawPolyline(painter, FColorExpBtnLine, {at + QPoint(4, 2), at + QPoint(4, 7)});
}

void TPropContainer::PaintUserButton(QPainter& painter) const {
    constexpr QLine Chevron[] = {{2, 2, 6, 6}, {5, 5, 1, 9}, {2, 3, 5, 6}, {4, 5, 1, 8}};
    const QRect button = UserButtonRect();
    painter.fillRect(button, ToQColor(FColorExpBtn));
    for (const QPoint at : {button.topLeft(), button.topLeft() + QPoint(5, 0)})
        for (const QLine& stroke : Chevron)
            DrawPolyline(painter, FColorExpBtnLine, {at + stroke.p1(), at + stroke.p2()});
}

void TPropContainer::PaintLines(QPainter& painter) const {
    const int barBottom = FTopBorderHeight - 1;
    const int indent = FLeftBorderWidth - 1;
    const int bottom = height() - 1;
    if (Expanded())
        DrawPolyline(painter, FColorLine, {{width(), barBottom}, {indent, barBottom}, {indent, bottom}, {-1, bottom}});
    else
        DrawPolyline(painter, FColorLine, {{0, barBottom}, {width(), barBottom}});
}
