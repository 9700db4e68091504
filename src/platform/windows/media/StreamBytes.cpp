#include "platform/windows/media/StreamBytes.h"

TStreamBytes::TStreamBytes(TMediaStream& stream) : FCursor(std::in_place, stream) {
    FLength = FCursor->Size();
    // A parser needs the length, which a stream that does not know it shows only at its end.
    if (FLength < 0 && (FLength = FCursor->SkipToEnd()) >= 0 && !FCursor->Seek(0))
        FLength = -1;
}

HRESULT TStreamBytes::ReadAt(LONGLONG position, LONG size, BYTE* buffer, LONG& read) {
    const std::scoped_lock lock(FLock);
    read = 0;
    if (!FCursor || position < 0 || size < 0 || !FCursor->Seek(position))
        return E_FAIL;
    while (read < size) {
        const qint64 part = FCursor->Read(reinterpret_cast<char*>(buffer) + read, size - read);
        if (part < 0)
            return E_FAIL;
        if (part == 0)
            return S_FALSE;
        read += LONG(part);
    }
    return S_OK;
}

void TStreamBytes::Close() {
    const std::scoped_lock lock(FLock);
    FCursor.reset();
}
