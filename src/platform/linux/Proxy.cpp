#include "platform/Proxy.h"

#include <QStringList>
#include <QUrl>

QString GetSystemProxy() {
    QStringList entries;
    for (const QByteArray protocol : {"http", "https", "ftp"}) {
        const QString setting = qEnvironmentVariable(protocol + "_proxy");
        const QUrl proxy(setting.contains(u"://") ? setting : "http://" + setting);
        // The list has no place for a login or a SOCKS proxy. libcurl finds those in the environment by itself.
        if (proxy.scheme() == "http" && !proxy.host().isEmpty() && proxy.userInfo().isEmpty())
            entries << protocol + '=' + proxy.authority();
    }
    return entries.join(u';');
}
