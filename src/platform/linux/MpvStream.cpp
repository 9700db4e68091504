#include "platform/linux/MpvStream.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr char Protocol[] = "lumid";

/// Where mpv stands in one opened stream. Its callbacks come from mpv's reading thread.
class TStreamCursor {
public:
    explicit TStreamCursor(TMediaStream& stream) : FStream(stream) { FStream.Open(FSeekable); }
    ~TStreamCursor() { FStream.Close(); }

    qint64 Read(char* buffer, qint64 size) {
        const qint64 read = FStream.Read(buffer, size);
        FPosition += std::max<qint64>(read, 0);
        return read;
    }

    qint64 Seek(qint64 position) {
        if (FSeekable) {
            if (!FStream.Seek(position))
                return MPV_ERROR_GENERIC;
            FPosition = position;
        } else if (position < FPosition) {
            if (!FStream.Rewind())
                return MPV_ERROR_GENERIC;
            FPosition = 0;
        }
        return SkipTo(position) ? position : qint64(MPV_ERROR_GENERIC);
    }

    qint64 Size() {
        const qint64 size = FStream.Size();
        return size >= 0 ? size : qint64(MPV_ERROR_UNSUPPORTED);
    }

private:
    bool SkipTo(qint64 position) {
        std::array<char, 64 * 1024> dropped{};
        while (FPosition < position) {
            if (Read(dropped.data(), std::min<qint64>(position - FPosition, dropped.size())) <= 0)
                return false;
        }
        return true;
    }

    TMediaStream& FStream;
    bool FSeekable = true;
    qint64 FPosition = 0;
};

int OpenStream(void* stream, char*, mpv_stream_cb_info* info) {
    info->cookie = new TStreamCursor(*static_cast<TMediaStream*>(stream));
    info->read_fn = [](void* cursor, char* buffer, uint64_t size) -> int64_t {
        return static_cast<TStreamCursor*>(cursor)->Read(buffer, qint64(std::min<uint64_t>(size, INT_MAX)));
    };
    info->seek_fn = [](void* cursor, int64_t position) -> int64_t {
        return static_cast<TStreamCursor*>(cursor)->Seek(position);
    };
    info->size_fn = [](void* cursor) -> int64_t { return static_cast<TStreamCursor*>(cursor)->Size(); };
    info->close_fn = [](void* cursor) { delete static_cast<TStreamCursor*>(cursor); };
    return 0;
}

} // namespace

QByteArray AddStream(TMpv& mpv, TMediaStream& stream) {
    MpvApi()->AddStream(mpv.Handle(), Protocol, &stream, OpenStream);
    return QByteArray(Protocol) + "://stream";
}
