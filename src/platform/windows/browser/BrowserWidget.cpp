#include "platform/windows/browser/BrowserWidget.h"

#include "platform/windows/browser/PageKeys.h"

#include <QCoreApplication>
#include <QFocusEvent>

TBrowserWidget::TBrowserWidget(TBrowserSiteListener& listener, QWidget* parent)
    : QWidget(parent), FControl(CreateComObject<IOleObject>(CLSID_WebBrowser)) {
    // Making the window can already send it messages, so it waits until all members stand.
    FSite = new TBrowserSite(reinterpret_cast<HWND>(winId()));
    setFocusPolicy(Qt::StrongFocus);
    if (!Embed())
        return;
    FBrowser = QueryInterfaceOf<IWebBrowser2>(FControl.Get());
    FSite->Listener = &listener;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TBrowserWidget::~TBrowserWidget() {
    FSite->Listener = nullptr;
    if (FEventsCookie)
        FEvents->Unadvise(FEventsCookie);
    if (FBrowser)
        FBrowser->Stop();
    if (FControl) {
        FControl->Close(OLECLOSE_NOSAVE);
        FControl->SetClientSite(nullptr);
    }
}

bool TBrowserWidget::Embed() {
    const auto sources = QueryInterfaceOf<IConnectionPointContainer>(FControl.Get());
    return sources && SUCCEEDED(FControl->SetClientSite(FSite.Get())) && Activate(OLEIVERB_INPLACEACTIVATE) &&
           SUCCEEDED(sources->FindConnectionPoint(DIID_DWebBrowserEvents2, &FEvents)) &&
           SUCCEEDED(FEvents->Advise(static_cast<IDispatch*>(FSite.Get()), &FEventsCookie));
}

bool TBrowserWidget::Activate(LONG verb) {
    const RECT area = FSite->Area();
    return SUCCEEDED(FControl->DoVerb(verb, nullptr, FSite.Get(), 0, Handle(), &area));
}

QPoint TBrowserWidget::FromNativeScreen(QPoint position) const {
    POINT inside{position.x(), position.y()};
    ScreenToClient(Handle(), &inside);
    return mapToGlobal(QPoint(inside.x, inside.y) / devicePixelRatio());
}

bool TBrowserWidget::nativeEvent(const QByteArray& type, void* message, qintptr* result) {
    // Not resizeEvent, which misses a change of the screen's scale.
    if (static_cast<const MSG*>(message)->message == WM_SIZE && FBrowser) {
        const RECT area = FSite->Area();
        if (const auto embedded = QueryInterfaceOf<IOleInPlaceObject>(FControl.Get()))
            embedded->SetObjectRects(&area, &area);
    }
    return QWidget::nativeEvent(type, message, result);
}

void TBrowserWidget::focusInEvent(QFocusEvent*) {
    if (FBrowser && !IsChild(Handle(), GetFocus()) && Activate(OLEIVERB_UIACTIVATE))
        TOleValue(Browser())["Document"]["parentWindow"].Call("focus");
}

void TBrowserWidget::focusOutEvent(QFocusEvent* event) {
    // Qt moves the focus among its widgets without telling Windows, which would go on sending the keys to the page.
    if (event->reason() != Qt::ActiveWindowFocusReason && IsChild(Handle(), GetFocus()))
        SetFocus(GetAncestor(Handle(), GA_ROOT));
}

bool TBrowserWidget::nativeEventFilter(const QByteArray&, void* message, qintptr*) {
    auto* posted = static_cast<MSG*>(message);
    if (!IsChild(Handle(), posted->hwnd))
        return false;
    switch (posted->message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        setFocus(Qt::MouseFocusReason);
        return false;
    case WM_CLOSE:
        // A page may not close the window that shows it.
        posted->message = WM_NULL;
        return false;
    default:
        return posted->message >= WM_KEYFIRST && posted->message <= WM_KEYLAST && HandleKey(*posted);
    }
}

bool TBrowserWidget::HandleKey(MSG& message) {
    // What the menu leaves goes on to the page, and Windows makes its characters then.
    if (!OffersKeyToBrowser(message, GetKeyState(VK_CONTROL) < 0))
        return OfferKeyToWindow(*window(), message);
    // Tab, Enter and the clipboard keys work only when the container offers them to the control.
    const auto active = QueryInterfaceOf<IOleInPlaceActiveObject>(FControl.Get());
    if (!active || active->TranslateAccelerator(&message) != S_OK) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}
