#pragma once

#include "platform/MediaEngine.h"
#include "platform/StreamCursor.h"

#include "platform/windows/Win32.h"

#include <mutex>
#include <optional>

/// The bytes of a TMediaStream, for any thread. They cannot be read any more once the stream is closed.
class TStreamBytes {
public:
    explicit TStreamBytes(TMediaStream& stream);

    /// -1 when the stream does not tell its length and cannot be read to its end and back.
    qint64 Length() const { return FLength; }
    /// S_FALSE when the end came first.
    HRESULT ReadAt(LONGLONG position, LONG size, BYTE* buffer, LONG& read);
    void Close();

private:
    std::mutex FLock;
    std::optional<TStreamCursor> FCursor;
    qint64 FLength = -1;
};
