#include "components/screen/FrozenScreenDlg.h"

#include "foundation/graphics/Drawing.h"
#include "foundation/graphics/Geometry.h"
#include "toolkit/ui/MessageDlg.h"
#include "toolkit/ui/Progress.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int VanishTimeMs = 500;

QScreen* ScreenAtMouse() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

TFrozenScreenDlg::TFrozenScreenDlg(Qt::MouseButtons dragButtons)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), FDragButtons(dragButtons) {
    // It is often the program's only visible window, and closing that would end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

bool TFrozenScreenDlg::Execute() {
    TProgressScope().WaitUntil([] { return false; }, VanishTimeMs);
    QScreen* screen = ScreenAtMouse();
    FDesktop = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (FDesktop.isNull()) {
        ShowError("Das System erlaubt es nicht, den Bildschirminhalt zu lesen.");
        return false;
    }
    FDesktop.setDevicePixelRatio(1);
    FScale = qreal(FDesktop.width()) / screen->geometry().width();
    FStart.reset();

    setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    return exec() == Accepted;
}

QPoint TFrozenScreenDlg::PixelAt(const QMouseEvent& event) const {
    return (event.position() * FScale).toPoint();
}

QRect TFrozenScreenDlg::MarkedArea() const {
    return RectFromPoints(FStart.value_or(FEnd), FEnd);
}

void TFrozenScreenDlg::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(QRectF(QPointF(), QSizeF(FDesktop.size()) / FScale), FDesktop);
    if (FStart)
        DrawFocusRectPoints(painter, *FStart / FScale, FEnd / FScale);
}

void TFrozenScreenDlg::mousePressEvent(QMouseEvent* event) {
    if (FDragButtons.testFlag(event->button()))
        FStart = FEnd = PixelAt(*event);
}

void TFrozenScreenDlg::mouseMoveEvent(QMouseEvent* event) {
    MoveEndTo(PixelAt(*event));
}

void TFrozenScreenDlg::mouseReleaseEvent(QMouseEvent* event) {
    MoveEndTo(PixelAt(*event));
    accept();
}

void TFrozenScreenDlg::MoveEndTo(QPoint pixel) {
    const auto repaintBand = [this] {
        if (FStart)
            update(RectFromPoints(*FStart / FScale, FEnd / FScale).adjusted(-1, -1, 2, 2));
    };
    repaintBand();
    FEnd = pixel;
    repaintBand();
}
