#pragma once

#include <QMap>
#include <QMutex>
#include <QStringList>
#include <QThread>

#include <memory>

/// A web server on this machine. It has a thread of its own, so it also answers a caller that blocks.
class TTestWebServer {
public:
    TTestWebServer();
    ~TTestWebServer();

    quint16 Port() const { return FPort; }
    QString Url(const QString& path) const;

    /// `target` is a path, or a whole address when the server plays a proxy. Any other target is not found.
    void Serve(const QString& target, const QByteArray& body);
    void Redirect(const QString& target, const QString& location);
    void NeverAnswer(const QString& target);

    /// The targets that were asked for.
    QStringList Requests() const;

private:
    void SetResponse(const QString& target, const QByteArray& response);
    QByteArray ResponseTo(const QString& target);

    mutable QMutex FMutex;
    QMap<QString, QByteArray> FResponses;
    QStringList FRequests;
    quint16 FPort = 0;
    std::unique_ptr<QThread> FThread;
};
