#pragma once

#include "toolkit/components/StreamSignature.h"

// The pieces from which tests put the streams of older projects together.

inline QByteArray Int32(qint32 value) {
    QByteArray bytes;
    AppendLittleEndian(bytes, value);
    return bytes;
}

inline QByteArray Sized(const QByteArray& bytes) {
    return Int32(bytes.size()) + bytes;
}

inline QByteArray Signature(QStringView tag, int version = 1) {
    QByteArray bytes;
    WriteStreamSignature(bytes, tag, version);
    return bytes;
}
