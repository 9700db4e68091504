#include "components/colors/ZorColorPicker.h"

#include "components/colors/PickMarks.h"
#include "components/colors/ZorGraphicPanel.h"
#include "components/colors/ZorRGBEditPanel.h"

namespace {

constexpr int MinWidth = 100;
constexpr int Margin = 6;
constexpr int HueBarHeight = 9;
constexpr int EditRowHeight = 15;

} // namespace

TZorColorPicker::TZorColorPicker(QWidget* parent)
    : QFrame(parent), FField(new TZorGraphicPanel(tSatLum, this)), FHueBar(new TZorGraphicPanel(tHue, this)),
      FEditRow(new TZorRGBEditPanel(this)) {
    FField->setObjectName("pSatLum");
    FHueBar->setObjectName("pHue");
    for (TZorGraphicPanel* panel : {FField, FHueBar}) {
        connect(panel, &TZorGraphicPanel::OnHSLChange, this, [this](const THSL& hsl) {
            ShowOnPanels(hsl);
            FEditRow->SetHSL(hsl);
            emit OnColorChange(PickColor());
        });
    }
    connect(FEditRow, &TZorRGBEditPanel::OnHSLChange, this, [this](const THSL& hsl) {
        ShowOnPanels(hsl);
        emit OnColorChange(PickColor());
    });

    setMinimumWidth(MinWidth);
    resize(MinWidth, height());
    Arrange();
    SetPickCursor(EyedropperCursor());
    SetPickColor(clMaroon);
}

TColor TZorColorPicker::PickColor() const {
    return FEditRow->Color();
}

void TZorColorPicker::SetPickColor(TColor color) {
    const THSL hsl = RGBToHSV(color);
    ShowOnPanels(hsl);
    FEditRow->SetHSL(hsl);
}

bool TZorColorPicker::HexEdit() const {
    return FEditRow->HexEdit();
}

void TZorColorPicker::SetHexEdit(bool hexEdit) {
    FEditRow->SetHexEdit(hexEdit);
}

QCursor TZorColorPicker::PickCursor() const {
    return FField->cursor();
}

void TZorColorPicker::SetPickCursor(const QCursor& cursor) {
    FField->setCursor(cursor);
    FHueBar->setCursor(cursor);
}

void TZorColorPicker::resizeEvent(QResizeEvent* /*event*/) {
    Arrange();
}

void TZorColorPicker::Arrange() {
    const int side = width() - 2 * Margin;
    const int barTop = Margin + side + 4;
    const int rowTop = barTop + HueBarHeight + 3;
    FField->setGeometry(Margin, Margin, side, side);
    FHueBar->setGeometry(Margin, barTop, side, HueBarHeight);
    FEditRow->setGeometry(Margin - 1, rowTop, side + 2, EditRowHeight);
    FEditRow->setVisible(FEditVisible);

    const int needed = FEditVisible ? rowTop + EditRowHeight + 5 : rowTop + 3;
    setMinimumHeight(FAutoHeight ? needed : 0);
    setMaximumHeight(FAutoHeight ? needed : QWIDGETSIZE_MAX);
}

void TZorColorPicker::ShowOnPanels(const THSL& hsl) {
    FField->SetHSL(hsl);
    FHueBar->SetHSL(hsl);
}
