#include "editor/SplashDlg.h"

#include "toolkit/BuildSettings.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr QRect Whole(0, 0, 440, 200);
constexpr QRect IconPlace(32, 44, 96, 96);
constexpr QRect NamePlace(148, 52, 280, 48);
constexpr QRect VersionPlace(150, 102, 280, 30);
constexpr QRect LoadBar(0, 194, 440, 6);

void DrawText(QPainter& painter, const QRect& place, int pixels, const QString& text) {
    QFont font;
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, text);
}

QPixmap Picture() {
    QPixmap picture(Whole.size());
    QPainter painter(&picture);
    QLinearGradient dusk(Whole.topLeft(), Whole.bottomRight());
    dusk.setColorAt(0, 0x14294B);
    dusk.setColorAt(1, 0x1F6FB2);
    painter.fillRect(Whole, dusk);
    QApplication::windowIcon().paint(&painter, IconPlace);
    painter.setPen(Qt::white);
    DrawText(painter, NamePlace, 32, "Vantrelo Lumid");
    DrawText(painter, VersionPlace, 16, QString("Editor ") + BuildSettings::Version);
    return picture;
}

} // namespace

TSplashDlg::TSplashDlg() : QSplashScreen(Picture()) {
    setCursor(Qt::WaitCursor);
}

void TSplashDlg::ShowNextStep(int percent) {
    FPercent = percent;
    repaint();
}

void TSplashDlg::drawContents(QPainter* painter) {
    painter->fillRect(QRect(LoadBar.topLeft(), QSize(LoadBar.width() * FPercent / 100, LoadBar.height())),
                      QColor(0xFFC23D));
}
