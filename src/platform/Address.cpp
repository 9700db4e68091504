#include "platform/Address.h"

#include <QRegularExpression>

QString AddressOf(const QString& name) {
    // A single letter before the colon is a drive.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    if (name.startsWith("www.", Qt::CaseInsensitive))
        return "http://" + name;
    return name.contains(scheme) ? name : QString();
}
