#pragma once

#include "platform/WebView.h"

#include <QMap>
#include <QTcpServer>

/// Serves pages on the loopback interface, where a web view takes them for pages from the web.
class TWebServer {
public:
    TWebServer();

    /// Returns the page's address.
    QString Publish(const QString& name, const QByteArray& html);
    /// A request for this address is never answered.
    QString Stalling() const { return AddressOf("stalling"); }

    /// The heads of the requests so far.
    QByteArrayList Requests;

private:
    QString AddressOf(const QString& name) const;
    void Answer(QTcpSocket& client);

    QTcpServer FServer;
    QMap<QByteArray, QByteArray> FPages;
};

/// Runs a script in the page and waits for its value.
QVariant ValueInPage(TWebView& view, const QString& script);

/// Clicks the element that the CSS selector finds, with the mouse, once the page takes input.
void ClickInPage(TWebView& view, const QString& selector, Qt::MouseButton button = Qt::LeftButton);
