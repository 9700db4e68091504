#include "designer/surface/SelectedObjectBox.h"

#include "components/colors/ColorPickerButton.h"
#include "toolkit/graphics/Color.h"

#include <QPainter>

namespace {

constexpr int IconLeft = 4;
constexpr int IconSize = 16;
constexpr int TextLeft = 30;
constexpr int Padding = 5;

} // namespace

TSelectedObjectBox::TSelectedObjectBox(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TSelectedObjectBox::Show(const QIcon& icon, const QString& name, const QString& kind) {
    FName = name;
    setIcon(icon);
    setText(kind.isEmpty() ? name : name + " - " + kind);
}

QSize TSelectedObjectBox::sizeHint() const {
    return {TextLeft, std::max(IconSize, fontMetrics().height()) + 2 * Padding};
}

void TSelectedObjectBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawEditFrame(painter, rect());
    icon().paint(&painter, QRect(IconLeft, 0, IconSize, height()));

    const QRect textArea = rect().adjusted(TextLeft, 0, -Padding, 0);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textArea, Qt::AlignVCenter, FName);
    painter.setPen(ToQColor(clNavy));
    painter.drawText(textArea.adjusted(fontMetrics().horizontalAdvance(FName), 0, 0, 0), Qt::AlignVCenter,
                     text().mid(FName.size()));
}
