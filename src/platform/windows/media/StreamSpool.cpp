#include "platform/windows/media/StreamSpool.h"

#include <QFile>

#include <array>

TStreamSpool::TStreamSpool(TMediaStream& stream) : FStream(stream) {
    bool seekable = true;
    FStream.Open(seekable);
    // The graph takes its source by the name's extension first; a stream of the player is MPEG audio.
    if (const QString fileName = FFolder.filePath("stream.mp3"); FFolder.isValid() && Fill(fileName))
        FFileName = fileName;
}

bool TStreamSpool::Fill(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::array<char, 64 * 1024> buffer{};
    for (;;) {
        const qint64 read = FStream.Read(buffer.data(), buffer.size());
        if (read <= 0)
            return read == 0 && file.flush();
        if (file.write(buffer.data(), read) != read)
            return false;
    }
}
