#pragma once

#include "platform/windows/browser/BrowserSite.h"

#include <QAbstractNativeEventFilter>
#include <QWidget>
#include <exdisp.h>

/// The window in which the system's browser control lives. It keeps the control's size, focus and keys in step with Qt.
class TBrowserWidget : public QWidget, private QAbstractNativeEventFilter {
public:
    TBrowserWidget(TBrowserSiteListener& listener, QWidget* parent);
    ~TBrowserWidget() override;

    /// Null when the control could not be embedded.
    IWebBrowser2* Browser() const { return FBrowser.Get(); }

    /// Qt's position for one in the screen's own pixels.
    QPoint FromNativeScreen(QPoint position) const;

protected:
    bool nativeEvent(const QByteArray& type, void* message, qintptr* result) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override;
    bool HandleKey(MSG& message);
    bool Embed();
    bool Activate(LONG verb);
    HWND Handle() const { return reinterpret_cast<HWND>(internalWinId()); }

    TComScope FCom;
    ComPtr<TBrowserSite> FSite;
    ComPtr<IOleObject> FControl;
    ComPtr<IWebBrowser2> FBrowser;
    ComPtr<IConnectionPoint> FEvents;
    DWORD FEventsCookie = 0;
};
