#include "platform/linux/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

QString RuntimeFolder(const QString& name) {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = base + "/vantrelo/" + name + '/';
    return !base.isEmpty() && QDir().mkpath(folder) ? folder : QString();
}

QString RuntimeFileName(const QString& text) {
    constexpr int Digits = 16;
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex().left(Digits));
}
