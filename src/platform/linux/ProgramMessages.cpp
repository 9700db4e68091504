#include "platform/ProgramMessages.h"

#include "platform/linux/RuntimeFolder.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <csignal>
#include <unistd.h>

// Each listener has a socket "<name>.<process>.<serial>". A message is one line; closing the connection answers it.

namespace {

constexpr int AnswerTimeoutMs = 1000;

QString SocketFolder() {
    return RuntimeFolder("msg");
}

void Send(const QString& socketPath, int value, bool awaitAnswer) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(AnswerTimeoutMs))
        return;
    socket.write(QByteArray::number(value) + '\n');
    socket.flush();
    if (awaitAnswer && socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(AnswerTimeoutMs);
}

void Receive(QLocalSocket* socket, TMessageListener* listener) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, listener, [socket, listener] {
        if (!socket->canReadLine())
            return;
        emit listener->OnMessage(socket->readLine().trimmed().toInt());
        socket->disconnectFromServer();
    });
}

} // namespace

TMessageListener::TMessageListener(const QString& name, QObject* parent) : QObject(parent) {
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return;
    static int serial = 0;
    const QString path = folder + RuntimeFileName(name) + QString(".%1.%2").arg(getpid()).arg(++serial);

    auto* server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            Receive(socket, this);
    });
    QLocalServer::removeServer(path);
    server->listen(path);
}

void BroadcastMessage(const QString& name, int value) {
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return;
    for (const QString& socket : QDir(folder).entryList({RuntimeFileName(name) + ".*"}, QDir::System)) {
        const pid_t process = socket.section(u'.', 1, 1).toInt();
        if (kill(process, 0) != 0 && errno == ESRCH)
            QFile::remove(folder + socket);
        else
            Send(folder + socket, value, process != getpid());
    }
}
