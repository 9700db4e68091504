#include "menu/viewers/LoadDlg.h"

#include "menu/viewers/WindowPlacement.h"
#include "toolkit/ui/Icons.h"
#include "toolkit/ui/Progress.h"

#include <QBoxLayout>
#include <QLabel>
#include <QWindow>

namespace {

constexpr int Width = 397;
constexpr QMargins Margins(30, 32, 30, 60);
constexpr int SymbolSize = 28;
constexpr int TextPixelSize = 16;
constexpr int AppearTimeoutMs = 1000;

} // namespace

TLoadDlg::TLoadDlg(QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      FInfo(new QLabel("Das Programm wird gestartet bitte warten Sie.")) {
    setWindowTitle("Bitte warten...");
    QPalette colors = palette();
    colors.setBrush(QPalette::Window, colors.base());
    setPalette(colors);

    auto* symbol = new QLabel;
    symbol->setPixmap(Icon("chronometer").pixmap(SymbolSize));
    QFont font("Arial");
    font.setPixelSize(TextPixelSize);
    FInfo->setFont(font);
    FInfo->setTextFormat(Qt::RichText);
    FInfo->setAlignment(Qt::AlignCenter);
    FInfo->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margins);
    layout->setSpacing(SymbolSize);
    layout->addWidget(symbol, 0, Qt::AlignHCenter);
    layout->addWidget(FInfo);
    FitToText();
}

void TLoadDlg::SetInfoText(const QString& html) {
    if (!html.isEmpty())
        FInfo->setText(html);
    FitToText();
    show();
    // The window manager has to grant both the window and its new size first.
    const auto ready = [this] { return windowHandle()->isExposed() && layout()->geometry().size() == minimumSize(); };
    TProgressScope().WaitUntil(ready, AppearTimeoutMs);
    repaint();
}

void TLoadDlg::FitToText() {
    setFixedSize(Width, heightForWidth(Width));
    CenterOnScreen(*this);
}
