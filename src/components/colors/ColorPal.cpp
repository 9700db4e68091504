#include "components/colors/ColorPal.h"

#include "foundation/settings/IniLists.h"
#include "toolkit/ui/MessageDlg.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int MaxListCells = 256;
constexpr char BlankLine[] = "FFFFFF";

QString SectionOrDefault(const QString& section) {
    return section.isEmpty() ? "ColorPal" : section;
}

} // namespace

TColorPal::TColorPal(QWidget* parent) : QWidget(parent) {
    resize(50, 50);
    BuildCells();
}

void TColorPal::BuildCells() {
    FCells = PaletteColors(FPalette);
    if (FPalette == qivPalList) {
        while (FPalListFillAll && FColors.size() < MaxListCells)
            FColors += BlankLine;
        for (const QString& line : FColors.mid(0, MaxListCells))
            FCells += HexToColor(line, clNone);
    }
    update();
}

void TColorPal::SetActiveColor(TColor color) {
    if (color == ActiveColor())
        return;
    const int index = color == clNone ? -1 : int(FCells.indexOf(color));
    if (index >= 0 || color == clNone || SelNoneIfNotFound) {
        FSelected = index;
        update();
    }
}

QSize TColorPal::Pitch() const {
    return QSize(FColorWidth + FFrameWidth, FColorHeight + FFrameWidth).expandedTo({1, 1});
}

int TColorPal::Columns() const {
    return std::max(1, (width() - FFrameWidth) / Pitch().width());
}

QRect TColorPal::CellRect(int index) const {
    return {index % Columns() * Pitch().width() + FFrameWidth, index / Columns() * Pitch().height() + FFrameWidth,
            FColorWidth, FColorHeight};
}

void TColorPal::FitToColumns(int columns) {
    const int rows = (int(FCells.size()) + columns - 1) / columns;
    setFixedSize(columns * Pitch().width() + FFrameWidth, rows * Pitch().height() + FFrameWidth);
}

void TColorPal::ReplaceColor(TColor newColor) {
    if (FPalette != qivPalList) {
        ShowError("Farbe konnte nicht zugewiesen werden. Nur Benutzer-Paletten können geändert werden.");
    } else if (FSelected < 0 || FSelected >= FCells.size()) {
        ShowError("Farbe konnte nicht zugewiesen werden. Bitte wählen Sie zuerst eine Farbe aus der Palette aus, die "
                  "Sie ersetzen möchten.");
    } else {
        FColors[FSelected] = ColorToHex(newColor);
        FChanged = true;
        BuildCells();
    }
}

void TColorPal::LoadColorsCmykFloat(const QList<TCMYKfloat>& values) {
    QStringList lines;
    for (const TCMYKfloat& value : values)
        lines += ColorToHex(CMYKFloatToRGB(value));
    SetColors(lines);
}

void TColorPal::LoadFormIni(const TCustomIniFile& ini, const QString& section) {
    const TColor before = ActiveColor();
    SetColors(ReadIniStrings(ini, SectionOrDefault(section), BlankLine));
    if (FSelected < FCells.size() && ActiveColor() != before)
        emit OnColorChanged();
}

void TColorPal::SaveToIni(TCustomIniFile& ini, const QString& section) const {
    if (FChanged)
        WriteIniStringsExcept(FColors, ini, SectionOrDefault(section), BlankLine);
}

void TColorPal::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FColor));
    for (int index = 0; index < FCells.size(); ++index) {
        const QRect cell = CellRect(index);
        if (index == FSelected)
            painter.fillRect(cell.marginsAdded(QMargins() + FFrameWidth), ToQColor(FActiveColorFrame));
        painter.fillRect(cell, ToQColor(FCells[index]));
    }
}

void TColorPal::mousePressEvent(QMouseEvent* event) {
    Pick(event->pos());
}

void TColorPal::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons())
        Pick(event->pos());
}

void TColorPal::Pick(QPoint point) {
    const int index = point.y() / Pitch().height() * Columns() + point.x() / Pitch().width();
    if (index < 0 || index >= FCells.size() || !CellRect(index).contains(point))
        return;
    bool doIt = false;
    emit OnAllowColorChanged(doIt);
    if (index != FSelected || doIt) {
        FSelected = index;
        update();
        emit OnColorChanged();
    }
}
