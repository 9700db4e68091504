#include "platform/windows/media/MpegHeader.h"

namespace {

constexpr qint64 TagHeaderSize = 10;
constexpr qint64 TagFooterSize = 10;
/// As far as the padding behind a tag may reach.
constexpr qint64 SearchSize = 4096;

/// Where the data begins behind an ID3v2 tag, whose size is written in four bytes of seven bits.
qint64 TagEnd(const QByteArray& head) {
    if (head.size() < TagHeaderSize || !head.startsWith("ID3"))
        return 0;
    qint64 size = 0;
    for (int i = 6; i < TagHeaderSize; ++i) {
        if (head[i] & 0x80)
            return 0;
        size = size << 7 | (head[i] & 0x7F);
    }
    const bool hasFooter = head[5] & 0x10;
    return TagHeaderSize + size + (hasFooter ? TagFooterSize : 0);
}

int LayerOfFrameHeader(const QByteArray& bytes, qsizetype at) {
    if (at + 3 > bytes.size())
        return 0;
    const auto byte = [&](qsizetype i) { return quint8(bytes[at + i]); };
    const int version = byte(1) >> 3 & 3;
    const int layer = byte(1) >> 1 & 3;
    const int bitrate = byte(2) >> 4;
    const int sampleRate = byte(2) >> 2 & 3;
    const bool valid =
        byte(0) == 0xFF && (byte(1) & 0xE0) == 0xE0 && version != 1 && layer != 0 && bitrate != 15 && sampleRate != 3;
    return valid ? 4 - layer : 0;
}

} // namespace

int MpegLayerOf(const TBytesAt& read) {
    const QByteArray data = read(TagEnd(read(0, TagHeaderSize)), SearchSize);
    qsizetype first = 0;
    while (first < data.size() && data[first] == '\0')
        ++first;
    return LayerOfFrameHeader(data, first);
}
