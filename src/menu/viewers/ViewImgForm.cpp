#include "menu/viewers/ViewImgForm.h"

#include "foundation/graphics/Pictures.h"
#include "menu/controls/QivImageMain.h"
#include "toolkit/Rounding.h"
#include "toolkit/ui/Icons.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>

namespace {

constexpr QSize MinimumSize(480, 340);
constexpr int ToolbarHeight = 39;
constexpr QSize SymbolSize(22, 22);
constexpr int ExitButtonGap = 5;

void SetBackground(QWidget& widget, TColor color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QColor Mixed(QColor ground, QColor symbol, double share) {
    const auto mix = [&](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(ground.redF(), symbol.redF())), float(mix(ground.greenF(), symbol.greenF())),
                            float(mix(ground.blueF(), symbol.blueF())));
}

/// Drawn the same on every system, since the native look of some fills a hovered button so light that a white
/// symbol vanishes on it.
QString ButtonLook(QColor ground, QColor symbol) {
    return QString("QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 3px; background: %1; }"
                   "QToolButton:hover, QToolButton:focus { border-color: %2; background: %3; }"
                   "QToolButton:pressed { background: %4; }")
        .arg(ground.name(), Mixed(ground, symbol, 0.45).name(), Mixed(ground, symbol, 0.15).name(),
             Mixed(ground, symbol, 0.3).name());
}

/// The author chooses the toolbar's colour, so the symbols take whichever of black and white stands out on it.
void ShowSymbol(QToolButton& button, const QString& iconName, TColor ground) {
    constexpr int MidGray = 128;
    const QColor background = ToQColor(ground);
    const QColor color = qGray(background.rgb()) < MidGray ? Qt::white : Qt::black;
    QPixmap symbol = Icon(iconName).pixmap(button.iconSize(), button.devicePixelRatio());
    QPainter painter(&symbol);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(symbol.rect(), color);
    painter.end();
    button.setIcon(symbol);
    button.setPalette(QPalette(background));
    button.setStyleSheet(ButtonLook(background, color));
}

} // namespace

TViewImgForm::TViewImgForm(const TPicture& picture, const QString& caption, QWidget* parent)
    : QDialog(parent), FCaption(caption), FBox(new QScrollArea), FBack(new QWidget), FImage(new TQivImageMain(FBack)) {
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowTitle("Bild");
    setMinimumSize(MinimumSize);
    resize(MinimumSize);

    FImage->setObjectName("iBild");
    FImage->SetStretch(true);
    FImage->SetPicture(picture);
    FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    FBox->setFrameShape(QFrame::NoFrame);
    FBox->setWidgetResizable(true);
    FBox->setWidget(FBack);
    FBack->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(FBox);
    layout->addWidget(CreateToolbar());
    SetBackColor(clWhite);
    SetToobarColor(clBlack);
}

QWidget* TViewImgForm::CreateToolbar() {
    auto* bar = new QWidget;
    bar->setFixedHeight(ToolbarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins({});
    row->setSpacing(0);
    const auto addButton = [&](const char* name, auto onClick) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        button->setIconSize(SymbolSize);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QToolButton::clicked, this, onClick);
        row->addWidget(button);
        return button;
    };
    row->addStretch();
    FFullSizeButton = addButton("btn100Percent", [this] { SetFit(false); });
    FFitButton = addButton("btnFit", [this] { SetFit(true); });
    row->addSpacing(ExitButtonGap);
    FExitButton = addButton("btnExit", [this] { close(); });
    row->addStretch();
    return bar;
}

void TViewImgForm::SetBackColor(TColor color) {
    SetBackground(*FBack, color);
}

void TViewImgForm::SetToobarColor(TColor color) {
    SetBackground(*FExitButton->parentWidget(), color);
    ShowSymbol(*FFullSizeButton, "zoom-original", color);
    ShowSymbol(*FFitButton, "zoom-fit-best", color);
    ShowSymbol(*FExitButton, "dialog-close", color);
}

void TViewImgForm::SetHints(const THints& hints) {
    FFullSizeButton->setToolTip(hints.FullSize);
    FFitButton->setToolTip(hints.Fit);
    FExitButton->setToolTip(hints.Exit);
}

void TViewImgForm::SetFit(bool fit) {
    FFit = fit;
    FBack->setMinimumSize(fit ? QSize(0, 0) : FImage->Picture().Size());
    // Not left to the box's next layout pass, which would show one picture placed for the old mode.
    FBack->resize(FBox->viewport()->size());
    PlacePicture();
}

void TViewImgForm::PlacePicture() {
    const TPicture& picture = FImage->Picture();
    const QSize size =
        FFit ? FitPictureToBox(picture, FBack->size(), {.Shrink = true}).value_or(picture.Size()) : picture.Size();
    const QSize spare = FBack->size() - size;
    FImage->SetBounds(spare.width() / 2, spare.height() / 2, size.width(), size.height());
    setWindowTitle(FCaption + " - " + QString::number(MulDiv(size.width(), 100, picture.Width())) + '%');
}

bool TViewImgForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FBack && event->type() == QEvent::Resize)
        PlacePicture();
    if (watched == FBack && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        close();
    return QDialog::eventFilter(watched, event);
}

void TViewImgForm::keyPressEvent(QKeyEvent* event) {
    // Closing on the press would hand the key's repeats to the menu, which Escape may close too.
    if (event->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(event);
}

void TViewImgForm::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat())
        close();
}
