#include "support/WebPages.h"

#include "support/Test.h"

#include <QTcpSocket>
#include <QTest>

TWebServer::TWebServer() {
    EXPECT_TRUE(FServer.listen(QHostAddress::LocalHost));
    QObject::connect(&FServer, &QTcpServer::newConnection, [this] {
        QTcpSocket* client = FServer.nextPendingConnection();
        QObject::connect(client, &QTcpSocket::readyRead, [this, client] { Answer(*client); });
    });
}

QString TWebServer::Publish(const QString& name, const QByteArray& html) {
    FPages.insert('/' + name.toUtf8(), html);
    return AddressOf(name);
}

QString TWebServer::AddressOf(const QString& name) const {
    return QString("http://127.0.0.1:%1/%2").arg(FServer.serverPort()).arg(name);
}

void TWebServer::Answer(QTcpSocket& client) {
    if (!client.peek(client.bytesAvailable()).contains("\r\n\r\n"))
        return;
    Requests << client.readAll();
    const QByteArray path = Requests.last().split(' ').value(1);
    if (path == "/stalling")
        return;
    client.write("HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n\r\n" + FPages.value(path));
    client.disconnectFromHost();
}

QVariant ValueInPage(TWebView& view, const QString& script) {
    const auto answer = std::make_shared<std::optional<QVariant>>();
    view.Evaluate(script, [answer](const QVariant& value) { *answer = value; });
    EXPECT_TRUE(Eventually([&] { return answer->has_value(); })) << script;
    return answer->value_or(QVariant());
}

void ClickInPage(TWebView& view, const QString& selector, Qt::MouseButton button) {
    const QString findMiddle = QString("(box => [box.x + box.width / 2, box.y + box.height / 2])"
                                       "(document.querySelector('%1').getBoundingClientRect())")
                                   .arg(selector);
    const QString isHovered = QString("!!document.querySelector('%1:hover')").arg(selector);
    QPoint middle;
    // The engine drops input until it has drawn the page; the element's hover state shows when that is over.
    ASSERT_TRUE(Eventually([&] {
        const QVariantList found = ValueInPage(view, findMiddle).toList();
        middle = {found.value(0).toInt(), found.value(1).toInt()};
        QWidget* input = view.Widget()->focusProxy();
        QMouseEvent move(QEvent::MouseMove, middle, input->mapToGlobal(middle), Qt::NoButton, {}, {});
        QCoreApplication::sendEvent(input, &move);
        return ValueInPage(view, isHovered).toBool();
    })) << selector;
    QTest::mouseClick(view.Widget()->focusProxy(), button, {}, middle);
}
