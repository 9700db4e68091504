#include "components/panels/XPContainer.h"

#include "foundation/graphics/Gradients.h"
#include "menu/controls/ControlDrawing.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr QSize DefaultSize(130, 100);
constexpr int CaptionLeft = 12;
constexpr int ButtonMargin = 3;
constexpr int ChevronDistance = 4;

void DrawChevron(QPainter& painter, TColor color, QPoint at, bool up) {
    const auto stroke = [&](QPoint a, QPoint b, QPoint c) { DrawPolyline(painter, color, {at + a, at + b, at + c}); };
    if (up) {
        stroke({0, 3}, {3, 0}, {7, 4});
        stroke({1, 3}, {3, 1}, {6, 4});
    } else {
        stroke({0, 0}, {3, 3}, {7, -1});
        stroke({1, 0}, {3, 2}, {6, -1});
    }
}

} // namespace

TXPContainer::TXPContainer(const QString& caption, QWidget* parent) : TExpandingPanel(parent) {
    SetCaption(caption);
    resize(DefaultSize);
    setMouseTracking(true);
    ApplyInsideColor();
    RefreshExpand();
}

void TXPContainer::SetMaster(TXPContainer* master) {
    FMaster = master;
    update();
}

QSize TXPContainer::sizeHint() const {
    int widest = std::max(DefaultSize.width(), NeededWidth());
    for (const QWidget* control : Controls())
        widest = std::max(widest, control->sizeHint().grownBy(ClientMargins()).width());
    return {widest, height()};
}

QSize TXPContainer::minimumSizeHint() const {
    return {NeededWidth(), height()};
}

void TXPContainer::paintEvent(QPaintEvent* /*event*/) {
    const TLook look = Look();
    QPainter painter(this);
    if (!FColorBackParent)
        painter.fillRect(rect(), ToQColor(FColorBack));
    painter.setClipRegion(Outline());
    if (Expanded()) {
        painter.fillRect(rect(), ToQColor(FColorBorder));
        painter.fillRect(rect().marginsRemoved(ClientMargins()), ToQColor(look.Inside));
    }
    PaintBar(painter, look);
    if (FExpandPossible && !look.Button.IsEmpty())
        PaintButton(painter, look);
}

void TXPContainer::mousePressEvent(QMouseEvent* event) {
    if (CanToggleAt(*event) && event->position().x() >= ButtonLeft())
        SetExpanded(!Expanded());
}

void TXPContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    if (CanToggleAt(*event))
        SetExpanded(!Expanded());
}

void TXPContainer::mouseMoveEvent(QMouseEvent* event) {
    SetMouseIn(CanToggleAt(*event));
}

void TXPContainer::leaveEvent(QEvent* /*event*/) {
    SetMouseIn(false);
}

TXPContainer::TLook TXPContainer::Look() const {
    const TXPContainer& pictures = FMaster ? *FMaster : *this;
    if (FUseColor2)
        return {FColorGradientLeft2, FColorGradientRight2, FColorInside2, FMouseIn ? FFontColorLight2 : FFontColor2,
                pictures.FBtnPicture2};
    return {FColorGradientLeft1, FColorGradientRight1, FColorInside1, FMouseIn ? FFontColorLight1 : FFontColor1,
            pictures.FBtnPicture1};
}

int TXPContainer::NeededWidth() const {
    QFont bold = font();
    bold.setBold(true);
    const TPicture button = Look().Button;
    const int buttonWidth = button.IsEmpty() ? 0 : button.Width() + ButtonMargin;
    int widest = CaptionLeft + QFontMetrics(bold).horizontalAdvance(Caption()) + CaptionLeft / 2 + buttonWidth;
    for (const QWidget* control : Controls()) {
        const int least = std::max(control->minimumSizeHint().width(), control->minimumWidth());
        widest = std::max(widest, least + ClientMargins().left() + ClientMargins().right());
    }
    return widest;
}

int TXPContainer::ButtonLeft() const {
    const TPicture button = Look().Button;
    return button.IsEmpty() ? 0 : width() - button.Width() - ButtonMargin;
}

bool TXPContainer::CanToggleAt(const QMouseEvent& event) const {
    return FExpandPossible && event.position().y() <= FBorderTop;
}

void TXPContainer::ApplyInsideColor() {
    QPalette colors = palette();
    colors.setColor(QPalette::Window, ToQColor(Look().Inside));
    setPalette(colors);
    update();
}

void TXPContainer::SetMouseIn(bool mouseIn) {
    if (std::exchange(FMouseIn, mouseIn) != mouseIn)
        update();
}

/// All but the upper corners and the strip below.
QRegion TXPContainer::Outline() const {
    return QRegion(2, 0, width() - 4, 1) + QRect(1, 1, width() - 2, 1) +
           QRect(0, 2, width(), height() - 2 - FBorderBottom);
}

void TXPContainer::PaintBar(QPainter& painter, const TLook& look) const {
    const int start = width() / 3;
    const int end = look.Button.IsEmpty() ? width() : ButtonLeft() - 1;
    painter.fillRect(0, 0, start, FBorderTop, ToQColor(look.Left));
    painter.fillRect(end, 0, width() - end, FBorderTop, ToQColor(look.Right));
    GradientFillBands(painter, {start, 0, end - start, FBorderTop}, {look.Left, look.Right}, Qt::Horizontal);

    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ToQColor(look.Font));
    const QRect line(CaptionLeft, 1, end - CaptionLeft, FBorderTop);
    painter.drawText(line, Qt::AlignVCenter, painter.fontMetrics().elidedText(Caption(), Qt::ElideRight, line.width()));
}

void TXPContainer::PaintButton(QPainter& painter, const TLook& look) const {
    const QPoint corner(ButtonLeft(), (FBorderTop - look.Button.Height()) / 2);
    painter.drawImage(corner + QPoint(0, 1), look.Button.TransparentImage());
    const QPoint first = corner + QPoint(6, Expanded() ? 6 : 7);
    DrawChevron(painter, look.Font, first, Expanded());
    DrawChevron(painter, look.Font, first + QPoint(0, ChevronDistance), Expanded());
}
