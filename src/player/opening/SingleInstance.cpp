#include "player/opening/SingleInstance.h"

#include "platform/Paths.h"
#include "platform/ProgramMessages.h"

#include <QCryptographicHash>
#include <QFileInfo>

QString InstanceNameOf(const QString& menuFile) {
    QString path = QFileInfo(ResolvePath(menuFile)).canonicalFilePath();
    if (HostPathStyle() == pathWindows)
        path = path.toLower();
    return "VantreloJix" + QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool TSingleInstance::InitSingleInstance(const QString& uniqueAppName, bool broadcastIfRunning) {
    Q_ASSERT_X(!uniqueAppName.isEmpty(), "SingleInstance", "An empty UniqueAppName is not allowed");
    if (FLock.emplace(uniqueAppName).IsHeldElsewhere()) {
        if (broadcastIfRunning)
            BroadcastMessage(uniqueAppName);
        return false;
    }
    connect(new TMessageListener(uniqueAppName, this), &TMessageListener::OnMessage, this,
            &TSingleInstance::OnSecondStart);
    return true;
}
