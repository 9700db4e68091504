#include "support/TestWebServer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>

TTestWebServer::TTestWebServer() : FThread(std::make_unique<QThread>()) {
    qputenv("no_proxy", "127.0.0.1");
    auto* server = new QTcpServer;
    server->setProxy(QNetworkProxy::NoProxy);
    server->listen(QHostAddress::LocalHost);
    FPort = server->serverPort();

    QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
        QTcpSocket* socket = server->nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!socket->peek(socket->bytesAvailable()).contains("\r\n\r\n"))
                return;
            const QByteArray response = ResponseTo(QString(socket->readAll()).section(u' ', 1, 1));
            if (socket->write(response) > 0)
                socket->disconnectFromHost();
        });
    });
    QObject::connect(FThread.get(), &QThread::finished, server, &QObject::deleteLater);
    server->moveToThread(FThread.get());
    FThread->start();
}

TTestWebServer::~TTestWebServer() {
    FThread->quit();
    FThread->wait();
}

QString TTestWebServer::Url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(FPort) + path;
}

void TTestWebServer::Serve(const QString& target, const QByteArray& body) {
    SetResponse(target, "HTTP/1.0 200 OK\r\n\r\n" + body);
}

void TTestWebServer::Redirect(const QString& target, const QString& location) {
    SetResponse(target, "HTTP/1.0 302 Found\r\nLocation: " + location.toUtf8() + "\r\n\r\n");
}

void TTestWebServer::NeverAnswer(const QString& target) {
    SetResponse(target, {});
}

QStringList TTestWebServer::Requests() const {
    const QMutexLocker lock(&FMutex);
    return FRequests;
}

void TTestWebServer::SetResponse(const QString& target, const QByteArray& response) {
    const QMutexLocker lock(&FMutex);
    FResponses[target] = response;
}

QByteArray TTestWebServer::ResponseTo(const QString& target) {
    const QMutexLocker lock(&FMutex);
    FRequests << target;
    return FResponses.value(target, "HTTP/1.0 404 Not Found\r\n\r\n");
}
