#pragma once

#include <QList>
#include <QString>

/// One four-character code that this machine can decode.
struct TVideoCodec {
    /// The kind of codec, which opens it together with the code.
    quint32 Type = 0;
    quint32 FourCC = 0;
    QString Name;
    QString Description;
    QString Driver;
};

/// The first character is the lowest byte; a shorter text is filled up with blanks.
inline quint32 StringToFourCC(const QString& text) {
    const QByteArray code = text.toLatin1().leftJustified(4, ' ', true);
    quint32 result = 0;
    for (int i = 0; i < 4; ++i)
        result |= quint32(quint8(code[i])) << 8 * i;
    return result;
}

/// Each code once. Empty when the media library is missing.
QList<TVideoCodec> InstalledVideoCodecs();
