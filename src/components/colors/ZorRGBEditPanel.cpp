#include "components/colors/ZorRGBEditPanel.h"

#include "components/colors/UpperCaseValidator.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/widgets/KeyFilters.h"
#include "toolkit/text/Numbers.h"

#include <QLineEdit>

namespace {

constexpr QRgb FieldColors[] = {0xFF5F5F, 0x5FFF5F, 0x5F5FFF};
constexpr const char* FieldNames[] = {"eRed", "eGreen", "eBlue"};
constexpr int FontPixels = 10;
constexpr int FieldGap = 4;

} // namespace

TZorRGBEditPanel::TZorRGBEditPanel(QWidget* parent) : QWidget(parent) {
    QFont small = font();
    small.setPixelSize(FontPixels);
    setFont(small);
    for (size_t i = 0; i < FFields.size(); ++i) {
        auto* field = FFields[i] = new QLineEdit(this);
        field->setObjectName(FieldNames[i]);
        field->setFrame(false);
        field->setValidator(new TUpperCaseValidator(field));
        QPalette colors = field->palette();
        colors.setColor(QPalette::Base, FieldColors[i]);
        field->setPalette(colors);
        InstallKeyFilter(*field, [this](QChar key) { return FHexEdit ? IsHexText(key, false) : key.isDigit(); });
        connect(field, &QLineEdit::textEdited, this, &TZorRGBEditPanel::ReadFields);
        connect(field, &QLineEdit::editingFinished, this, &TZorRGBEditPanel::WriteFields);
    }
    SetHexEdit(false);
}

void TZorRGBEditPanel::SetHSL(const THSL& hsl) {
    FColor = HSVToRGB(hsl);
    WriteFields();
}

void TZorRGBEditPanel::SetHexEdit(bool hexEdit) {
    FHexEdit = hexEdit;
    for (QLineEdit* field : FFields)
        field->setMaxLength(hexEdit ? 2 : 3);
    WriteFields();
}

void TZorRGBEditPanel::resizeEvent(QResizeEvent* /*event*/) {
    const int pitch = (width() - 2 + FieldGap) / int(FFields.size());
    for (int i = 0; QLineEdit* field : FFields)
        field->setGeometry(1 + pitch * i++, 1, pitch - FieldGap, height() - 2);
}

int TZorRGBEditPanel::ValueOf(const QLineEdit& field) const {
    return std::clamp(StrToIntDef((FHexEdit ? "$" : "") + field.text(), 0), 0, 255);
}

void TZorRGBEditPanel::ReadFields() {
    FColor = RgbColor(ValueOf(*FFields[0]), ValueOf(*FFields[1]), ValueOf(*FFields[2]));
    emit OnHSLChange(RGBToHSV(FColor));
}

void TZorRGBEditPanel::WriteFields() {
    const int values[] = {RedOf(FColor), GreenOf(FColor), BlueOf(FColor)};
    for (size_t i = 0; i < FFields.size(); ++i)
        FFields[i]->setText(FHexEdit ? IntToHex(values[i], 1) : QString::number(values[i]));
}
