#include "platform/linux/MpvStream.h"

#include "platform/StreamCursor.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char Protocol[] = "lumid";

TStreamCursor& CursorOf(void* cookie) {
    return *static_cast<TStreamCursor*>(cookie);
}

// These come from mpv's reading thread.
int OpenStream(void* stream, char*, mpv_stream_cb_info* info) {
    info->cookie = new TStreamCursor(*static_cast<TMediaStream*>(stream));
    info->read_fn = [](void* cookie, char* buffer, uint64_t size) -> int64_t {
        return CursorOf(cookie).Read(buffer, qint64(std::min<uint64_t>(size, INT_MAX)));
    };
    info->seek_fn = [](void* cookie, int64_t position) -> int64_t {
        return CursorOf(cookie).Seek(position) ? position : int64_t(MPV_ERROR_GENERIC);
    };
    info->size_fn = [](void* cookie) -> int64_t {
        const qint64 size = CursorOf(cookie).Size();
        return size >= 0 ? size : int64_t(MPV_ERROR_UNSUPPORTED);
    };
    info->close_fn = [](void* cookie) { delete &CursorOf(cookie); };
    return 0;
}

} // namespace

QByteArray AddStream(TMpv& mpv, TMediaStream& stream) {
    MpvApi()->AddStream(mpv.Handle(), Protocol, &stream, OpenStream);
    return QByteArray(Protocol) + "://stream";
}
