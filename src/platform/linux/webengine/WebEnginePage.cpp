#include "platform/linux/webengine/WebEnginePage.h"

#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr QSize DefaultWindowSize(900, 650);

bool IsShownByEngine(const QUrl& url) {
    static const QStringList schemes = {"about", "blob", "chrome-error", "chrome-extension", "data",
                                        "file",  "http", "https",        "javascript"};
    return schemes.contains(url.scheme());
}

} // namespace

TWebEnginePage::TWebEnginePage(QWebEngineProfile* profile, TWebViewListener& listener, QWidget* view)
    : QWebEnginePage(profile, view), FListener(listener) {
    connect(profile, &QWebEngineProfile::downloadRequested, this, [this](QWebEngineDownloadRequest* download) {
        if (download->page() == this && !download->isSavePageDownload())
            RequestExternal(download->url());
    });
    // They would need dialogs that the engine does not have.
    for (const WebAction unsupported :
         {SavePage, ViewSource, DownloadLinkToDisk, DownloadImageToDisk, DownloadMediaToDisk, OpenLinkInNewTab})
        action(unsupported)->setVisible(false);
}

void TWebEnginePage::OpenInOwnWindow(QWebEngineNewWindowRequest& request) {
    auto* window = new QWebEngineView(qobject_cast<QWidget*>(parent()));
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new TWebEnginePage(profile(), FListener, window);
    window->setPage(page);
    connect(page, &QWebEnginePage::titleChanged, window, &QWidget::setWindowTitle);
    connect(page, &QWebEnginePage::windowCloseRequested, window, &QWidget::close);
    connect(page, &QWebEnginePage::newWindowRequested, page, &TWebEnginePage::OpenInOwnWindow);

    const QSize wanted = request.requestedGeometry().size();
    window->resize(wanted.isEmpty() ? DefaultWindowSize : wanted);
    request.openIn(page);
    window->show();
}

bool TWebEnginePage::acceptNavigationRequest(const QUrl& target, NavigationType, bool) {
    return Offer(target);
}

bool TWebEnginePage::Offer(const QUrl& target) {
    if (IsShownByEngine(target))
        return true;
    RequestExternal(target);
    return false;
}

void TWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                              const QString& source) {
    // Queued here and below, since the listener may open a dialog and the engine must not be entered again.
    if (level == ErrorMessageLevel && message.startsWith("Uncaught"))
        QMetaObject::invokeMethod(
            this, [=, this] { FListener.ScriptFailed(message, source, line); }, Qt::QueuedConnection);
}

void TWebEnginePage::RequestExternal(const QUrl& target) {
    // Not url(), which may already be the target's.
    const auto request = [this, target, page = history()->currentItem().url()] {
        FListener.ExternalTargetRequested(target, page);
    };
    QMetaObject::invokeMethod(this, request, Qt::QueuedConnection);
}
