#include "menu/controls/MultiLineButton.h"

#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int TextFlags = Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int PreferredWidth = 400;
constexpr int MinimumWidth = 120;

template <typename TButton>
constexpr bool IsRadio = std::is_same_v<TButton, QRadioButton>;

} // namespace

template <typename TButton>
TMultiLineButton<TButton>::TMultiLineButton(const QString& text, QWidget* parent) : TButton(text, parent) {
    SetMultiLine(true);
}

template <typename TButton>
void TMultiLineButton<TButton>::SetMultiLine(bool multiLine) {
    FMultiLine = multiLine;
    QSizePolicy policy = this->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(multiLine ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(multiLine);
    this->setSizePolicy(policy);
    this->update();
}

template <typename TButton>
QStyleOptionButton TMultiLineButton<TButton>::FirstLine(int width) const {
    QStyleOptionButton option;
    this->initStyleOption(&option);
    option.text.clear();
    option.state.setFlag(QStyle::State_HasFocus, false);
    const QSize size = this->style()->sizeFromContents(IsRadio<TButton> ? QStyle::CT_RadioButton : QStyle::CT_CheckBox,
                                                       &option, {1, option.fontMetrics.height()}, this);
    option.rect = {0, 0, width, size.height()};
    return option;
}

template <typename TButton>
QRect TMultiLineButton<TButton>::TextRect(int width) const {
    const QStyleOptionButton line = FirstLine(width);
    QRect room = this->style()->subElementRect(
        IsRadio<TButton> ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &line, this);
    room.moveTop((line.rect.height() - line.fontMetrics.height()) / 2);
    room.setHeight(line.fontMetrics.boundingRect(room, TextFlags, this->text()).height());
    return room;
}

template <typename TButton>
QSize TMultiLineButton<TButton>::sizeHint() const {
    if (!FMultiLine)
        return TButton::sizeHint();
    const int width = std::min(TButton::sizeHint().width(), PreferredWidth);
    return {width, heightForWidth(width)};
}

template <typename TButton>
QSize TMultiLineButton<TButton>::minimumSizeHint() const {
    if (!FMultiLine)
        return TButton::sizeHint();
    return {std::min(TButton::sizeHint().width(), MinimumWidth), FirstLine(MinimumWidth).rect.height()};
}

template <typename TButton>
int TMultiLineButton<TButton>::heightForWidth(int width) const {
    if (!FMultiLine)
        return TButton::heightForWidth(width);
    const QRect text = TextRect(width);
    return std::max(FirstLine(width).rect.height(), text.height() + 2 * text.top());
}

template <typename TButton>
void TMultiLineButton<TButton>::paintEvent(QPaintEvent* event) {
    if (!FMultiLine)
        return TButton::paintEvent(event);
    QStylePainter painter(this);
    const QStyleOptionButton line = FirstLine(this->width());
    painter.drawControl(IsRadio<TButton> ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, line);
    const QRect text = TextRect(this->width());
    painter.drawItemText(text, TextFlags, line.palette, this->isEnabled(), this->text(), QPalette::WindowText);
    if (this->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = line.fontMetrics.boundingRect(text, TextFlags, this->text()).adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

template <typename TButton>
bool TMultiLineButton<TButton>::hitButton(const QPoint& position) const {
    return FMultiLine ? this->rect().contains(position) : TButton::hitButton(position);
}

template class TMultiLineButton<QCheckBox>;
template class TMultiLineButton<QRadioButton>;
