#include "menu/model/OlderStreams.h"

#include "toolkit/Exception.h"
#include "toolkit/text/Ansi.h"

QString ReadSizedAnsi(TByteReader& stream) {
    return FromAnsi(stream.ReadView(stream.Read<qint32>()));
}

int ReadSizedInteger(TByteReader& stream) {
    const quint32 size = stream.Read<quint32>();
    if (size > sizeof(qint32))
        throw EReadError("Die Daten enthalten eine Zahl mit ungültiger Länge.");
    quint32 value = 0;
    for (quint32 i = 0; i < size; ++i)
        value |= quint32(stream.Read<quint8>()) << 8 * i;
    return static_cast<int>(value);
}
