#pragma once

#include <QByteArray>
#include <QString>

// UTF-7 (RFC 2152), which Qt does not offer.

QString FromUtf7(QByteArrayView bytes);
QByteArray ToUtf7(QStringView text);
