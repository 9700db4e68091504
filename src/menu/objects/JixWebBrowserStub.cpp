#include "menu/objects/JixWebBrowserStub.h"

#include <QEvent>
#include <QScrollBar>

TJixWebBrowserStub::TJixWebBrowserStub(QWidget* parent) : TPanel(parent), TJixObject(*this, jkWebBrowser) {
    SetColor(clWhite);
    SetBevelOuter(bvNone);
}

void TJixWebBrowserStub::ScrollBarsChanged() {
    delete std::exchange(FPreview, nullptr);
    if (!FScrollBars)
        return;
    FPreview = new QScrollBar(Qt::Vertical, this);
    FPreview->setEnabled(false);
    FPreview->setAttribute(Qt::WA_TransparentForMouseEvents);
    FPreview->lower();
    FPreview->show();
    PlacePreview();
}

void TJixWebBrowserStub::PlacePreview() {
    if (!FPreview)
        return;
    const QRect area = contentsRect();
    FPreview->setGeometry(area.adjusted(area.width() - FPreview->sizeHint().width(), 0, 0, 0));
}

void TJixWebBrowserStub::Resized() {
    TPanel::Resized();
    PlacePreview();
}

bool TJixWebBrowserStub::event(QEvent* event) {
    if (event->type() == QEvent::ContentsRectChange)
        PlacePreview();
    return TPanel::event(event);
}
