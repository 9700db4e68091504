#pragma once

#include <QByteArray>
#include <QString>

// "ANSI" is Windows-1252 on every machine, whatever its locale.

QString FromAnsi(QByteArrayView bytes);

/// A character that the code page lacks becomes "?".
QByteArray ToAnsi(QStringView text);
