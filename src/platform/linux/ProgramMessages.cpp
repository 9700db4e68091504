#include "platform/ProgramMessages.h"

#include "platform/linux/RuntimeFolder.h"

#include <QDir>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Each listener has a socket "<name>.<process>.<serial>". A message is one integer; closing the connection answers it.
// Qt's local sockets would bring a dozen network libraries into every start of the player.

namespace {

constexpr int AnswerTimeoutMs = 1000;

QString SocketFolder() {
    return RuntimeFolder("msg");
}

/// A non-blocking local stream socket.
class TSocket {
public:
    explicit TSocket(int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
        : FDescriptor(descriptor) {}
    ~TSocket() { close(FDescriptor); }
    Q_DISABLE_COPY_MOVE(TSocket)

    int Descriptor() const { return FDescriptor; }
    bool Connect(const QString& path) const { return Attach(::connect, path); }
    bool Listen(const QString& path) const { return Attach(::bind, path) && listen(FDescriptor, SOMAXCONN) == 0; }

    /// Also ends when the other side closes.
    void WaitForInput() const {
        pollfd wanted{FDescriptor, POLLIN};
        poll(&wanted, 1, AnswerTimeoutMs);
    }

private:
    bool Attach(int (*call)(int, const sockaddr*, socklen_t), const QString& path) const {
        const QByteArray name = QFile::encodeName(path);
        sockaddr_un address{AF_UNIX};
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        std::ranges::copy(name, address.sun_path);
        return call(FDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }

    int FDescriptor;
};

/// The listening socket of one TMessageListener.
class TServer : public QObject {
public:
    TServer(const QString& path, TMessageListener& listener) : QObject(&listener), FPath(path) {
        QFile::remove(path);
        FNotifier.setEnabled(FSocket.Listen(path));
        connect(&FNotifier, &QSocketNotifier::activated, this, [this, &listener] { Receive(listener); });
    }
    ~TServer() override { QFile::remove(FPath); }

private:
    void Receive(TMessageListener& listener) const {
        const TSocket sender(accept4(FSocket.Descriptor(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (sender.Descriptor() < 0)
            return;
        sender.WaitForInput();
        if (int value = 0; read(sender.Descriptor(), &value, sizeof value) == sizeof value)
            emit listener.OnMessage(value);
    }

    QString FPath;
    TSocket FSocket;
    QSocketNotifier FNotifier{FSocket.Descriptor(), QSocketNotifier::Read};
};

void Send(const QString& socketPath, int value, bool awaitAnswer) {
    const TSocket receiver;
    if (receiver.Connect(socketPath) && send(receiver.Descriptor(), &value, sizeof value, MSG_NOSIGNAL) > 0 &&
        awaitAnswer)
        receiver.WaitForInput();
}

} // namespace

TMessageListener::TMessageListener(const QString& name, QObject* parent) : QObject(parent) {
    const QString folder = SocketFolder();
    if (folder.isEmpty())
        return;
    static int serial = 0;
    new TServer(folder + RuntimeFileName(name) + QString(".%1.%2").arg(getpid()).arg(++serial), *this);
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
