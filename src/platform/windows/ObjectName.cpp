#include "platform/windows/ObjectName.h"

#include <QCryptographicHash>

QString SystemObjectName(QString name) {
    constexpr qsizetype MaxLength = 255;
    name.replace(u'\\', u',');
    if (name.size() <= MaxLength)
        return name;
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex();
    return name.left(MaxLength - digest.size()) + digest;
}
