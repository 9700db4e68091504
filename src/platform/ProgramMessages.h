#pragma once

#include <QObject>

/// Receives the messages of one name that any of the user's programs broadcasts.
class TMessageListener : public QObject {
    Q_OBJECT
public:
    explicit TMessageListener(const QString& name, QObject* parent = nullptr);

signals:
    void OnMessage(int value);
};

/// Returns when every other program that listens has handled the message, or has not answered for a second.
void BroadcastMessage(const QString& name, int value = 0);
