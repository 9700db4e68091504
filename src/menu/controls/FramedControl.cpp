#include "menu/controls/FramedControl.h"

#include "foundation/graphics/Drawing.h"
#include "menu/controls/ControlDrawing.h"

#include <QPainter>

namespace {

constexpr int BorderPixels = 2;

/// The dashes are a widget of their own, because a wrapped view would paint over those of its parent.
class TOutline : public QWidget {
public:
    explicit TOutline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawDashedFrame(painter, size());
    }
};

} // namespace

TFramedControl::TFramedControl(QWidget* parent) : TWinControl(parent) {}

void TFramedControl::BorderChanged() {
    const int border = FBorderStyle == bsSingle ? BorderPixels : 0;
    setContentsMargins(border, border, border, border);
    UpdateOutline();
    update();
}

void TFramedControl::SetOutlined(bool outlined) {
    FOutlined = outlined;
    UpdateOutline();
}

void TFramedControl::UpdateOutline() {
    if (!FOutlined || FBorderStyle != bsNone) {
        delete std::exchange(FOutline, nullptr);
        return;
    }
    if (!FOutline)
        FOutline = new TOutline(this);
    FOutline->setGeometry(rect());
    FOutline->show();
}

void TFramedControl::Resized() {
    UpdateOutline();
}

void TFramedControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(Color()));
    if (FBorderStyle == bsSingle)
        DrawSunkenBorder(painter, rect());
}
