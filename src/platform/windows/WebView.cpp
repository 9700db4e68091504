#include "platform/WebView.h"

#include "platform/ShortcutFile.h"
#include "platform/windows/browser/BrowserView.h"

#include <QStringEncoder>
#include <urlmon.h>
#include <wininet.h>

namespace {

/// The control is only a frame; it can be there without the component that shows pages.
bool HasHtmlEngine() {
    const TComScope com;
    CLSID document{};
    ComPtr<IClassFactory> factory;
    return SUCCEEDED(CLSIDFromProgID(L"htmlfile", &document)) &&
           SUCCEEDED(CoGetClassObject(document, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.GetAddressOf())));
}

/// All of it holds for this process only.
void ConfigureEngine() {
    // A hosted control starts without the rules that keep a page from the web away from this computer's files.
    for (const auto feature : {FEATURE_ZONE_ELEVATION, FEATURE_OBJECT_CACHING, FEATURE_RESTRICT_ACTIVEXINSTALL,
                               FEATURE_DISABLE_NAVIGATION_SOUNDS})
        CoInternetSetFeatureEnabled(feature, SET_FEATURE_ON_PROCESS, TRUE);

    constexpr DWORD SuppressBehavior = 81;
    DWORD persistentCookies = 3;
    InternetSetOptionW(nullptr, SuppressBehavior, &persistentCookies, sizeof persistentCookies);
}

} // namespace

std::unique_ptr<TWebView> CreateWebView(TWebViewListener& listener, QWidget* parent) {
    if (!HasHtmlEngine())
        return nullptr;
    ConfigureEngine();
    auto view = std::make_unique<TBrowserView>(listener, parent);
    return view->IsReady() ? std::move(view) : nullptr;
}

QString MissingWebEngineText() {
    return "Webseiten können nicht angezeigt werden, weil die Browserkomponente von Windows fehlt.";
}

QString CreateWebShortcut(const QString& folder, const QString& title, const QUrl& url) {
    // In UTF-16, since Windows would read the encoded name of a file in the ANSI code page.
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    const QString entry = "[InternetShortcut]\r\nURL=" + url.toString(QUrl::EncodeSpaces) + "\r\n";
    return WriteShortcutFile(folder, ShortcutName(title), ".url", encode(entry));
}
