#include "components/colors/ColorPopup.h"

#include "menu/controls/ControlDrawing.h"
#include "toolkit/Rounding.h"
#include "toolkit/text/Format.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <qdrawutil.h>

namespace {

constexpr int Margin = TColorPopupLayout::Margin;
constexpr int CombHintMs = 5000;

QRect ColorBoxOf(const QRect& cell) {
    return cell.marginsRemoved(QMargins() + (Margin + 1));
}

void DrawColorBox(QPainter& painter, const QRect& cell, TColor color) {
    painter.fillRect(ColorBoxOf(cell), ToQColor(color));
    DrawFrame(painter, clBtnShadow, ColorBoxOf(cell));
}

} // namespace

TColorPopup::TColorPopup(QWidget* button) : QWidget(button, Qt::Popup) {
    // Else a click on the button would close the drop-down and open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
}

void TColorPopup::Open(const TColorPopupContent& content, TColor selection) {
    FContent = content;
    FLayout = TColorPopupLayout(content, fontMetrics());
    FHoneycomb.MoveTo({Margin + TColorPopupLayout::Spacing, FLayout.Size().height()});
    FHovered = NoCell;
    FPressed = false;
    FDragArea = THoneycomb::haNone;
    SelectColor(selection);

    const int combBottom = FHoneycomb.AreaRect(THoneycomb::haGrays).bottom() + 1;
    resize(FLayout.Size().width(), content.ShowCombs ? combBottom + 2 * Margin : FLayout.Size().height());
    Place();
    show();
}

void TColorPopup::Place() {
    const QRect button(parentWidget()->mapToGlobal(QPoint()), parentWidget()->size());
    const QRect room = parentWidget()->screen()->availableGeometry();
    const bool fitsBelow = button.bottom() + height() <= room.bottom();
    const int top = fitsBelow ? button.bottom() + 1 : button.top() - height();
    const int left = std::min(button.left() - 1, room.right() + 1 - width());
    setGeometry(std::max(left, room.left()), std::max(top, room.top()), width(), height());
}

void TColorPopup::SelectColor(TColor color) {
    const auto cellOf = [this](auto matches) {
        for (int index = 0; index < FLayout.CellCount(); ++index) {
            if (matches(PickerCellColor(FContent.ColorPal, index)))
                return index;
        }
        return NoCell;
    };
    FSelected = color == clDefault ? DefaultCell : cellOf([&](TColor cell) { return cell == color; });
    if (FSelected == NoCell)
        FSelected = cellOf([&](TColor cell) { return ColorToRGB(cell) == ColorToRGB(color); });
    FSelectedComb = FSelected == NoCell ? FHoneycomb.CellOf(ColorToRGB(color)) : -1;
    if (FSelectedComb >= 0)
        FSelected = CustomCell;
    update();
}

THoneycomb::TArea TColorPopup::AreaAt(QPoint point) const {
    return FContent.ShowCombs ? FHoneycomb.AreaAt(point) : THoneycomb::haNone;
}

QString TColorPopup::HintAt(QPoint point) {
    const THoneycomb::TArea area = AreaAt(point);
    if (area == THoneycomb::haSlider)
        return Format("Intensity: %d%%", Round(100 * FHoneycomb.Intensity()));
    if (const int cell = FHoneycomb.CellAt(area, point); cell >= 0) {
        const TColor color = FHoneycomb.Cells()[cell].Color;
        return Format("red: %d, green: %d, blue: %d", RedOf(color), GreenOf(color), BlueOf(color));
    }
    const int index = FLayout.IndexAt(point);
    if (index >= 0)
        return PickerCellName(FContent.ColorPal, index);
    QString text = parentWidget()->toolTip();
    emit OnHint(index, text);
    return text;
}

bool TColorPopup::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), HintAt(help->pos()), this, {},
                           AreaAt(help->pos()) == THoneycomb::haNone ? -1 : CombHintMs);
        return true;
    }
    if (event->type() == QEvent::Hide)
        emit OnClosed();
    return QWidget::event(event);
}

void TColorPopup::mousePressEvent(QMouseEvent* event) {
    if (!rect().contains(event->pos())) {
        close();
    } else if (event->button() == Qt::LeftButton) {
        FPressed = true;
        Track(event->pos());
    }
}

void TColorPopup::mouseMoveEvent(QMouseEvent* event) {
    FPressed = event->buttons().testFlag(Qt::LeftButton);
    Track(event->pos());
}

void TColorPopup::Track(QPoint point) {
    if (FPressed && FDragArea == THoneycomb::haNone)
        FDragArea = AreaAt(point);
    FHovered = FDragArea == THoneycomb::haNone ? FLayout.IndexAt(point) : NoCell;
    if (FDragArea == THoneycomb::haSlider) {
        FHoneycomb.DragSliderTo(point.y());
    } else if (const int cell = FHoneycomb.CellAt(FDragArea, point); cell >= 0) {
        FSelected = CustomCell;
        FSelectedComb = cell;
    }
    update();
}

void TColorPopup::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    FPressed = false;
    const THoneycomb::TArea dragged = std::exchange(FDragArea, THoneycomb::haNone);
    if (dragged == THoneycomb::haNone) {
        Choose(FLayout.IndexAt(event->pos()));
    } else if (FSelectedComb >= 0 && FHoneycomb.Cells()[FSelectedComb].Area == dragged) {
        close();
        emit OnColorChosen(FHoneycomb.Cells()[FSelectedComb].Color);
    }
    update();
}

void TColorPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        return MoveHover(-1);
    case Qt::Key_Right:
        return MoveHover(1);
    case Qt::Key_Up:
        return MoveHover(-TColorPopupLayout::Columns);
    case Qt::Key_Down:
        return MoveHover(TColorPopupLayout::Columns);
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return Choose(FHovered == NoCell ? DefaultCell : FHovered);
    case Qt::Key_Escape:
        close();
        return;
    default:
        return ChooseByAccelerator(*event);
    }
}

void TColorPopup::MoveHover(int step) {
    FHovered = FLayout.Neighbor(FHovered == NoCell ? FSelected : FHovered, step);
    update();
}

void TColorPopup::ChooseByAccelerator(const QKeyEvent& event) {
    const QKeySequence keys(event.keyCombination());
    if (keys.isEmpty())
        return;
    if (keys == QKeySequence::mnemonic(FContent.DefaultText))
        Choose(DefaultCell);
    else if (keys == QKeySequence::mnemonic(FContent.CustomText))
        Choose(CustomCell);
}

void TColorPopup::Choose(int index) {
    if (index == NoCell)
        return;
    close();
    if (index == DefaultCell)
        emit OnDefaultChosen();
    else if (index == CustomCell)
        emit OnCustomChosen();
    else
        emit OnColorChosen(PickerCellColor(FContent.ColorPal, index));
}

void TColorPopup::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    qDrawWinPanel(&painter, rect(), palette());
    for (const int index : FLayout.Indices()) {
        PaintBackground(painter, index);
        if (index == DefaultCell)
            PaintDefaultEntry(painter);
        else if (index == CustomCell)
            PaintCustomEntry(painter);
        else
            DrawColorBox(painter, FLayout.RectOf(index), PickerCellColor(FContent.ColorPal, index));
    }
    if (FContent.ShowSystemColors) {
        const QRect first = FLayout.RectOf(GridCellCount);
        const int y = first.top() - 2 * Margin;
        qDrawShadeLine(&painter, first.left(), y, width() - first.left(), y, palette());
    }
    if (FContent.ShowCombs)
        FHoneycomb.Paint(painter, FSelectedComb);
}

void TColorPopup::PaintBackground(QPainter& painter, int index) const {
    const QRect cell = FLayout.RectOf(index);
    const bool selected = index == FSelected;
    const bool hovered = index == FHovered;
    if (selected && !hovered)
        painter.fillRect(cell, index == CustomCell ? palette().light() : palette().highlight());
    if (selected || hovered)
        qDrawShadePanel(&painter, cell, palette(), selected || FPressed);
}

void TColorPopup::PaintDefaultEntry(QPainter& painter) const {
    const QRect entry = FLayout.RectOf(DefaultCell);
    DrawColorBox(painter, entry, FContent.DefaultColor);
    painter.setPen(qGray(ToQColor(FContent.DefaultColor).rgb()) < 128 ? Qt::white : Qt::black);
    painter.drawText(entry, Qt::AlignCenter | Qt::TextShowMnemonic, FContent.DefaultText);
}

void TColorPopup::PaintCustomEntry(QPainter& painter) const {
    constexpr int Side = TColorPopupLayout::CellSize;
    QRect entry = FLayout.RectOf(CustomCell);
    if (FSelectedComb >= 0) {
        entry.setRight(entry.right() - Side);
        DrawColorBox(painter, {entry.right() + 1, entry.top() + (entry.height() - Side) / 2, Side, Side},
                     FHoneycomb.Cells()[FSelectedComb].Color);
    }
    QFont link = font();
    link.setUnderline(true);
    painter.setFont(link);
    painter.setPen(palette().windowText().color());
    painter.drawText(entry, Qt::AlignCenter | Qt::TextShowMnemonic, FContent.CustomText);
}
