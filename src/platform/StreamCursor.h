#pragma once

#include "platform/MediaEngine.h"

/// Where the engine stands in an open TMediaStream. A stream that cannot seek still goes anywhere: back by
/// rewinding, forward by reading and dropping what lies between. One thread at a time.
class TStreamCursor {
public:
    /// Opens the stream, and closes it when it goes.
    explicit TStreamCursor(TMediaStream& stream);
    ~TStreamCursor() { FStream.Close(); }
    TStreamCursor(const TStreamCursor&) = delete;
    TStreamCursor& operator=(const TStreamCursor&) = delete;

    /// As TMediaStream::Read.
    qint64 Read(char* buffer, qint64 size);
    /// False when the stream does not reach that far or cannot go there.
    bool Seek(qint64 position);
    qint64 Position() const { return FPosition; }
    /// -1 when the stream does not know.
    qint64 Size() { return FStream.Size(); }
    /// Goes to the end and returns its position, -1 when reading failed on the way.
    qint64 SkipToEnd();

private:
    /// 0 at the end.
    qint64 Skip(qint64 bytes);

    TMediaStream& FStream;
    bool FSeekable = true;
    qint64 FPosition = 0;
};
