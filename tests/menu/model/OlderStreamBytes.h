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

inline QByteArray Chunk(int type, const QByteArray& content) {
    return Int32(type) + Sized(content);
}

inline QByteArray StoredNode(const QByteArray& record, const QByteArrayList& children = {}) {
    const QByteArray states = QByteArray(children.isEmpty() ? "\x01" : "\x21") + QByteArray(8, '\0');
    const QByteArray base = Int32(children.size()) + Int32(18) + states + children.join();
    return Chunk(1, Chunk(2, base) + Chunk(3, "skipped") + Chunk(4, record));
}

inline QByteArray StoredTree(const QByteArrayList& nodes) {
    return QByteArray::fromHex("4520 5600 5400 0200 2000 4620") + Int32(nodes.size()) + nodes.join();
}
