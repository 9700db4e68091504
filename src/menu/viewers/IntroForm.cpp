#include "menu/viewers/IntroForm.h"

#include "foundation/graphics/Pictures.h"
#include "menu/controls/QivImageMain.h"
#include "menu/viewers/QivShapeForm.h"
#include "menu/viewers/WindowPlacement.h"

#include <algorithm>

namespace {

constexpr int FrameWidth = 1;
constexpr int MsPerSec = 1000;

} // namespace

TIntroForm::TIntroForm(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint) {
    setWindowTitle("Intro");
    setPalette(QPalette(Qt::black));
    FVideo.hide();
    connect(&FCloseTimer, &QTimer::timeout, this, &QWidget::close);
    connect(&FEngine, &TMediaEngine::OnEnd, this, &QWidget::close);
    connect(&FEngine, &TMediaEngine::OnError, this, &QWidget::close);
}

void TIntroForm::PreparePicture(const TPicture& picture, bool shaped, int closeAfterSec) {
    auto* image = new TQivImageMain(this);
    image->SetPicture(picture);
    connect(image, &TControl::OnClick, this, &QWidget::close);
    Surround(*image, picture.Size(), shaped ? 0 : FrameWidth);
    FCloseTimer.setInterval(std::clamp(closeAfterSec, 0, INT_MAX / MsPerSec) * MsPerSec);

    if (shaped) {
        auto* shape = new TQivShapeForm(this);
        shape->Form = this;
        shape->SetBitmap(GraphicToBitmap(picture));
        shape->SetEnabled(true);
    }
}

bool TIntroForm::PrepareVideo(const QString& fileName, QSize size, bool clickCloses) {
    if (FEngine.Open(fileName) != meNone)
        return false;
    Surround(FVideo, size.isEmpty() ? FEngine.Info().VideoSize : size, FrameWidth);
    if (clickCloses)
        connect(&FVideo, &TVideoWindow::OnClick, this, &QWidget::close);
    return true;
}

void TIntroForm::Surround(QWidget& content, QSize size, int margin) {
    content.setGeometry({QPoint(margin, margin), size});
    content.show();
    setFixedSize(size.grownBy(QMargins() + margin));
    CenterOnScreen(*this);
}

void TIntroForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FEngine.Play();
    if (FCloseTimer.interval() > 0)
        FCloseTimer.start();
}

void TIntroForm::keyPressEvent(QKeyEvent*) {
    // A dialog's Escape would skip a video that the author wants to be seen.
}
