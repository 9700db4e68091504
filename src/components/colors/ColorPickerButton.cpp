#include "components/colors/ColorPickerButton.h"

#include "components/colors/ColorPopup.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace {

constexpr QSize DefaultSize(55, 21);
constexpr int DefaultButtonWidth = 23;
constexpr int ButtonGap = 3;

} // namespace

void DrawEditFrame(QPainter& painter, const QRect& rect) {
    QStyleOptionFrame option;
    option.rect = rect;
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled | QStyle::State_Sunken;
    option.lineWidth = 1;
    QApplication::style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter);
}

TColorPickerButton::TColorPickerButton(QWidget* parent) : QWidget(parent), FButton(new QToolButton(this)) {
    FButton->setCursor(Qt::ArrowCursor);
    connect(FButton, &QToolButton::clicked, this, &TColorPickerButton::DropDown);
    SetButtonCaption({});
    SetButtonWidth(DefaultButtonWidth);

    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    resize(DefaultSize);
    setFocusProxy(FButton);
    setMouseTracking(true);
    UpdateCursor();
}

void TColorPickerButton::SetSelectionColor(TColor color) {
    FSelectionColor = color;
    if (DroppedDown())
        FPopup->SelectColor(color);
    update();
}

QString TColorPickerButton::ButtonCaption() const {
    return FButton->text();
}

void TColorPickerButton::SetButtonCaption(const QString& caption) {
    FButton->setText(caption.isEmpty() ? "..." : caption);
}

int TColorPickerButton::ButtonWidth() const {
    return FButton->width();
}

void TColorPickerButton::SetButtonWidth(int width) {
    FButton->setGeometry(this->width() - width, 0, width, height());
    update();
}

bool TColorPickerButton::DroppedDown() const {
    return FPopup && FPopup->isVisible();
}

void TColorPickerButton::DropDown() {
    if (!PopUpPicker)
        return RequestCustomColor();
    if (!FPopup)
        CreatePopup();
    const bool hasDialog = isSignalConnected(QMetaMethod::fromSignal(&TColorPickerButton::OnClick));
    FPopup->setFont(font());
    FPopup->Open({.DefaultText = DefaultText,
                  .CustomText = hasDialog ? CustomText : QString(),
                  .DefaultColor = DefaultColor,
                  .ColorPal = ColorPal,
                  .ShowSystemColors = ShowSystemColors,
                  .ShowCombs = ShowCombs},
                 FSelectionColor);
    UpdateCursor();
}

void TColorPickerButton::CreatePopup() {
    FPopup = new TColorPopup(this);
    FPopup->setCursor(Qt::ArrowCursor);
    connect(FPopup, &TColorPopup::OnColorChosen, this, [this](TColor color) {
        SetSelectionColor(color);
        emit OnChange();
    });
    connect(FPopup, &TColorPopup::OnDefaultChosen, this, [this] {
        SelectDefaultColor();
        emit OnDefaultSelect();
        emit OnChange();
    });
    connect(FPopup, &TColorPopup::OnCustomChosen, this, &TColorPickerButton::RequestCustomColor);
    connect(FPopup, &TColorPopup::OnHint, this, &TColorPickerButton::OnHint);
    connect(FPopup, &TColorPopup::OnClosed, this, &TColorPickerButton::UpdateCursor, Qt::QueuedConnection);
}

void TColorPickerButton::RequestCustomColor() {
    const TColor before = FSelectionColor;
    emit OnClick();
    if (FSelectionColor != before)
        emit OnChange();
}

void TColorPickerButton::UpdateCursor() {
    setCursor(!isEnabled() ? Qt::ForbiddenCursor : DroppedDown() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QSize TColorPickerButton::sizeHint() const {
    return DefaultSize.expandedTo({0, FButton->sizeHint().height()});
}

void TColorPickerButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect field(0, 0, width() - ButtonWidth() - ButtonGap, height());
    DrawEditFrame(painter, field);
    painter.fillRect(field.adjusted(2, 2, -2, -2), Qt::white);
    painter.fillRect(field.adjusted(3, 3, -3, -3), ToQColor(FSelectionColor));
}

void TColorPickerButton::resizeEvent(QResizeEvent* /*event*/) {
    SetButtonWidth(ButtonWidth());
}

void TColorPickerButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        UpdateCursor();
    QWidget::changeEvent(event);
}

void TColorPickerButton::mousePressEvent(QMouseEvent* event) {
    emit OnMouseDown(*event);
    if (event->button() == Qt::LeftButton)
        DropDown();
}

void TColorPickerButton::mouseMoveEvent(QMouseEvent* event) {
    emit OnMouseMove(*event);
}

void TColorPickerButton::mouseReleaseEvent(QMouseEvent* event) {
    emit OnMouseUp(*event);
}

void TColorPickerButton::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    emit OnDblClick();
}
