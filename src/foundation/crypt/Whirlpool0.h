#pragma once

#include <QByteArray>

/// The 64-byte Whirlpool digest in its first version of 2000. The libraries offer only the revision of 2003, which
/// gives other digests.
QByteArray Whirlpool0(QByteArrayView message);
