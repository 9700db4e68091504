#include "platform/StreamCursor.h"

#include <algorithm>
#include <array>

namespace {

constexpr qint64 SkipBufferSize = 64 * 1024;

} // namespace

TStreamCursor::TStreamCursor(TMediaStream& stream) : FStream(stream) {
    FStream.Open(FSeekable);
}

qint64 TStreamCursor::Read(char* buffer, qint64 size) {
    const qint64 read = FStream.Read(buffer, size);
    FPosition += std::max<qint64>(read, 0);
    return read;
}

bool TStreamCursor::Seek(qint64 position) {
    // Also to where it stands: the engine finds out so whether a stream can seek.
    if (FSeekable) {
        if (!FStream.Seek(position))
            return false;
        FPosition = position;
        return true;
    }
    if (position < FPosition) {
        if (!FStream.Rewind())
            return false;
        FPosition = 0;
    }
    while (FPosition < position) {
        if (Skip(position - FPosition) <= 0)
            return false;
    }
    return true;
}

qint64 TStreamCursor::SkipToEnd() {
    for (;;) {
        const qint64 skipped = Skip(SkipBufferSize);
        if (skipped <= 0)
            return skipped == 0 ? FPosition : -1;
    }
}

qint64 TStreamCursor::Skip(qint64 bytes) {
    std::array<char, SkipBufferSize> dropped{};
    return Read(dropped.data(), std::min<qint64>(bytes, dropped.size()));
}
