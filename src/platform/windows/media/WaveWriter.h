#pragma once

#include <QFile>

/// Writes PCM samples to a WAV file, which is complete when the writer is gone.
class TWaveWriter {
public:
    ~TWaveWriter();

    bool Open(const QString& path);

    /// `format` is a WAVEFORMATEX. It comes before the first samples.
    void SetFormat(const QByteArray& format);
    void Write(QByteArrayView samples) { FFile.write(samples.data(), samples.size()); }

private:
    void WriteHeader(qint64 sampleBytes);

    QFile FFile;
    QByteArray FFormat;
    qint64 FHeaderSize = 0;
};
