#include "components/properties/PropColor.h"

#include "components/colors/UpperCaseValidator.h"
#include "components/properties/RowEditors.h"
#include "foundation/graphics/Colors.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/widgets/KeyFilters.h"

#include <QApplication>
#include <QColorDialog>
#include <QPainter>

#include <array>
#include <utility>

namespace {

constexpr int HexDigits = 6;
constexpr int SwatchTop = 2;
constexpr int SwatchMargin = 3;
constexpr TColor SwatchBlack = TColor(0x000001);

/// $BBGGRR, column by column.
constexpr std::array CustomColors = {0xE0EAEB, 0x8396A0, 0xCFB88D, 0xCD9238, 0x5B5BB9, 0x362897, 0x53D5FF, 0x487991,
                                     0xB9FAFF, 0x5CB9DC, 0x98CBB3, 0x71AC88, 0xCFCFCF, 0x959595, 0xF0CAA8, 0xBF0000};

std::optional<TColor> AskStandardDialog(TColor color, QWidget* parent) {
    for (int index = 0; const int custom : CustomColors)
        QColorDialog::setCustomColor(index++, ToQColor(TColor(custom)));
    const QColor chosen = QColorDialog::getColor(ToQColor(color), parent);
    return chosen.isValid() ? std::optional(FromQColor(chosen)) : std::nullopt;
}

} // namespace

TPropColor::TPropColor(const QString& caption, QWidget* parent) : TPropMain(caption, parent) {
    setMouseTracking(true);
}

void TPropColor::SetValue(TColor value) {
    FValue = value;
    ShowInEditor(Edit(), DisplayText());
    update();
}

void TPropColor::PickColor() {
    if (const auto picked = OnRequestColor ? OnRequestColor(FValue) : AskStandardDialog(FValue, this))
        Take(*picked);
}

void TPropColor::ChangedByUser() {
    SetValue(TypedColor());
    Report(&TPropColor::OnChangedByUser, FValue);
}

void TPropColor::SetValueByUser() {
    Take(TypedColor());
}

QString TPropColor::DisplayText() const {
    return ColorToHtmlHex(FValue);
}

QWidget* TPropColor::CreateEditor() {
    QLineEdit* edit = CreateRowEdit(*this, DisplayText(), HexDigits);
    edit->setValidator(new TUpperCaseValidator(edit));
    InstallKeyFilter(*edit, FilterHexKey);
    return edit;
}

QRect TPropColor::EditorRect() const {
    return ValueRect().adjusted(0, 0, -SwatchRect().width() - SwatchMargin - 1, 0);
}

bool TPropColor::EditorKeyPress(const QKeyEvent& key) {
    if (IsEnterKey(key))
        SetValueByUser();
    return IsEnterKey(key);
}

bool TPropColor::EditorDoubleClick() {
    PickColor();
    return true;
}

void TPropColor::paintEvent(QPaintEvent* event) {
    TPropMain::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(SwatchRect(), Qt::black);
    painter.fillRect(SwatchRect().adjusted(1, 1, -1, -1), ToQColor(FValue == clBlack ? SwatchBlack : FValue));
}

void TPropColor::mousePressEvent(QMouseEvent* event) {
    FSwatchPressed = event->button() == Qt::LeftButton && SwatchRect().contains(event->position().toPoint());
    TPropMain::mousePressEvent(event);
}

void TPropColor::mouseMoveEvent(QMouseEvent* event) {
    setCursor(SwatchRect().contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TPropColor::mouseReleaseEvent(QMouseEvent* event) {
    if (std::exchange(FSwatchPressed, false) && !ReadOnly() && SwatchRect().contains(event->position().toPoint()))
        PickColor();
}

QLineEdit* TPropColor::Edit() const {
    return static_cast<QLineEdit*>(Editor());
}

QRect TPropColor::SwatchRect() const {
    const int side = ValueRect().height() - 2 * SwatchTop;
    return {width() - SwatchMargin - side, SwatchTop, side, side};
}

TColor TPropColor::TypedColor() const {
    const auto digits = IsEditing() ? NormalizeHexText(Edit()->text(), HexDigits) : std::nullopt;
    // Reading an untouched text back would turn a system colour into a fixed one.
    return !digits || *digits == DisplayText() ? FValue : HtmlHexToColor(*digits, FValue);
}

void TPropColor::Take(TColor value) {
    const bool differs = value != FValue;
    SetValue(value);
    if (differs)
        Report(&TPropColor::OnChangedByUser, value);
}
