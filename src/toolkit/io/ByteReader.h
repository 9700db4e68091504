#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

/// Reads little-endian data that nobody vouches for. Every length is checked against the bytes that are left
/// before anything is allocated, and a read beyond the end throws EReadError.
class TByteReader {
public:
    explicit TByteReader(QByteArray data) : FData(std::move(data)) {}

    qint64 Position() const { return FPosition; }
    qint64 Remaining() const { return FData.size() - FPosition; }
    bool AtEnd() const { return Remaining() == 0; }
    void Seek(qint64 position);

    /// The view lives as long as the reader.
    QByteArrayView ReadView(qint64 count);
    QByteArray ReadBytes(qint64 count) { return ReadView(count).toByteArray(); }
    void Skip(qint64 count) { ReadView(count); }
    QString ReadUtf16(qint64 codeUnits);
    quint8 PeekByte() const;

    template <typename T>
    T Read() {
        return qFromLittleEndian<T>(ReadView(sizeof(T)).data());
    }

private:
    QByteArray FData;
    qint64 FPosition = 0;
};

/// The writing counterparts.
template <typename T>
void AppendLittleEndian(QByteArray& target, T value) {
    target.resize(target.size() + sizeof(T));
    qToLittleEndian(value, target.end() - sizeof(T));
}

void AppendUtf16(QByteArray& target, QStringView text);
