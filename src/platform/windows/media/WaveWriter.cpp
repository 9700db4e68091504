#include "platform/windows/media/WaveWriter.h"

#include <QtEndian>

namespace {

QByteArray ChunkHead(const char* name, qint64 size) {
    const quint32_le stored{quint32(size)};
    return name + QByteArray(reinterpret_cast<const char*>(&stored), sizeof stored);
}

} // namespace

TWaveWriter::~TWaveWriter() {
    if (FHeaderSize > 0)
        WriteHeader(FFile.size() - FHeaderSize);
}

bool TWaveWriter::Open(const QString& path) {
    FFile.setFileName(path);
    return FFile.open(QIODevice::WriteOnly);
}

void TWaveWriter::SetFormat(const QByteArray& format) {
    FFormat = format;
    WriteHeader(0);
    FHeaderSize = FFile.pos();
}

void TWaveWriter::WriteHeader(qint64 sampleBytes) {
    const QByteArray content = "WAVE" + ChunkHead("fmt ", FFormat.size()) + FFormat + ChunkHead("data", sampleBytes);
    FFile.seek(0);
    FFile.write(ChunkHead("RIFF", content.size() + sampleBytes) + content);
}
