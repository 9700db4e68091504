#pragma once

#include "platform/MediaEngine.h"

#include <QTemporaryDir>

/// A stream of the program's own, read to its end into a temporary file at the start. The graph has no source that
/// reads from us, so the file takes the stream's place; the stream stays open until the spool is gone.
class TStreamSpool {
public:
    explicit TStreamSpool(TMediaStream& stream);
    ~TStreamSpool() { FStream.Close(); }
    TStreamSpool(const TStreamSpool&) = delete;
    TStreamSpool& operator=(const TStreamSpool&) = delete;

    /// Empty when the stream could not be read.
    QString FileName() const { return FFileName; }

private:
    bool Fill(const QString& fileName);

    TMediaStream& FStream;
    QTemporaryDir FFolder;
    QString FFileName;
};
