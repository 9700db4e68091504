#pragma once

#include "platform/InstanceLock.h"

#include <QObject>

#include <optional>

/// The same for every spelling of the file's path, and different for different files.
QString InstanceNameOf(const QString& menuFile);

/// Keeps a second player off a menu that is already open.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    /// False when another player holds the name; with `broadcastIfRunning` that one is asked to come to the front.
    bool InitSingleInstance(const QString& uniqueAppName, bool broadcastIfRunning);

signals:
    void OnSecondStart();

private:
    std::optional<TInstanceLock> FLock;
};
