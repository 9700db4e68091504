#include "foundation/widgets/WaitDlg.h"

#include "foundation/widgets/SystemFont.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr QSize InitialSize(327, 118);
constexpr int Margin = 32;
constexpr int HeadingPixels = 16;
constexpr int DetailPixels = 12;

void SetUp(QLabel& label, int pixelSize, const QColor& color) {
    QFont font = label.font();
    font.setPixelSize(pixelSize);
    label.setFont(font);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    label.setPalette(palette);
    label.setTextFormat(Qt::PlainText);
}

} // namespace

TWaitDlg::TWaitDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FHeading(new QLabel("Bitte warten...", this)), FDetail(new QLabel("Aktion wird durchgeführt.", this)) {
    setAttribute(Qt::WA_QuitOnClose, false);
    SetFormSystemFont(*this);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::white);
    setPalette(colors);
    SetUp(*FHeading, HeadingPixels, Qt::darkBlue);
    SetUp(*FDetail, DetailPixels, Qt::black);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(FHeading);
    layout->addStretch();
    layout->addWidget(FDetail);
    setFixedSize(InitialSize);

    FShowTimer.setSingleShot(true);
    connect(&FShowTimer, &QTimer::timeout, this, &QWidget::show);
}

QString TWaitDlg::Caption1() const {
    return FHeading->text();
}

QString TWaitDlg::Caption2() const {
    return FDetail->text();
}

void TWaitDlg::SetCaption1(const QString& text) {
    FHeading->setText(text);
    FitToTexts();
}

void TWaitDlg::SetCaption2(const QString& text) {
    FDetail->setText(text);
    FitToTexts();
}

void TWaitDlg::StartShowTimer(int msec) {
    FShowTimer.start(msec);
}

void TWaitDlg::FitToTexts() {
    setFixedSize(sizeHint().expandedTo({0, InitialSize.height()}));
}
