#pragma once

#include "platform/WebView.h"

#include <QWebEnginePage>

/// A page that leaves to its listener whatever the engine would hand to another program or drop unseen.
class TWebEnginePage : public QWebEnginePage {
public:
    TWebEnginePage(QWebEngineProfile* profile, TWebViewListener& listener, QWidget* view);

    /// True when the engine can show `target`; any other goes to the listener.
    bool Offer(const QUrl& target);

    /// Answers the request with a browser window that lives at most as long as this page's view.
    void OpenInOwnWindow(QWebEngineNewWindowRequest& request);

protected:
    bool acceptNavigationRequest(const QUrl& target, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;

private:
    void RequestExternal(const QUrl& target);

    TWebViewListener& FListener;
};
