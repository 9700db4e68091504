#include "components/colors/QivColorShotDlg.h"

#include "components/colors/ColorSwatch.h"
#include "foundation/graphics/Bitmaps.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QSize TileSize(49, 49);
constexpr int LensSide = 45;
constexpr int Zoom = 4;

} // namespace

TQivColorShotDlg::TQivColorShotDlg()
    : TFrozenScreenDlg(Qt::AllButtons), FMiniPanel(new QWidget(this)),
      FPreview(new TColorSwatch("pPrev", TileSize, FMiniPanel)), FMagnifier(new QLabel(FMiniPanel)) {
    FMagnifier->setObjectName("pLupe");
    FMagnifier->setFrameStyle(FPreview->frameStyle());
    FMagnifier->setAlignment(Qt::AlignCenter);
    FMagnifier->setAutoFillBackground(true);
    FMagnifier->setGeometry({QPoint(TileSize.width() - 2, 0), TileSize});

    FMiniPanel->setObjectName("pMini");
    FMiniPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    FMiniPanel->resize(FMiniPanel->childrenRect().size());
}

TColor TQivColorShotDlg::PickColor() const {
    return AverageColor(Desktop(), MarkedArea().adjusted(0, 0, 1, 1));
}

void TQivColorShotDlg::mouseMoveEvent(QMouseEvent* event) {
    TFrozenScreenDlg::mouseMoveEvent(event);
    FPreview->SetColor(PickColor());
    Magnify(PixelAt(*event));
    if (FMiniPanel->geometry().contains(event->pos()))
        FMiniPanel->move(FMiniPanel->x() == 0 ? width() - FMiniPanel->width() : 0, 0);
}

void TQivColorShotDlg::Magnify(QPoint pixel) {
    constexpr int Side = LensSide / Zoom;
    QImage lens = Desktop().copy(pixel.x() - Side / 2, pixel.y() - Side / 2, Side, Side).scaled(LensSide, LensSide);
    QPainter(&lens).fillRect(LensSide / 2 - 1, LensSide / 2 - 1, 3, 3, Qt::black);
    FMagnifier->setPixmap(QPixmap::fromImage(lens));
}
