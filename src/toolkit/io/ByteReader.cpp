#include "toolkit/io/ByteReader.h"

#include "toolkit/Exception.h"

namespace {

void RequireWithin(qint64 count, qint64 limit) {
    if (count < 0 || count > limit)
        throw EReadError("Stream-Lesefehler");
}

} // namespace

void TByteReader::Seek(qint64 position) {
    RequireWithin(position, FData.size());
    FPosition = position;
}

QByteArrayView TByteReader::ReadView(qint64 count) {
    RequireWithin(count, Remaining());
    FPosition += count;
    return QByteArrayView(FData).sliced(FPosition - count, count);
}

QString TByteReader::ReadUtf16(qint64 codeUnits) {
    RequireWithin(codeUnits, Remaining() / 2);
    QString text(codeUnits, Qt::Uninitialized);
    if (codeUnits > 0)
        qFromLittleEndian<quint16>(ReadView(codeUnits * 2).data(), codeUnits, text.data());
    return text;
}

quint8 TByteReader::PeekByte() const {
    RequireWithin(1, Remaining());
    return FData[FPosition];
}

void AppendUtf16(QByteArray& target, QStringView text) {
    const qsizetype start = target.size();
    target.resize(start + text.size() * 2);
    if (!text.isEmpty())
        qToLittleEndian<quint16>(text.data(), text.size(), target.data() + start);
}
