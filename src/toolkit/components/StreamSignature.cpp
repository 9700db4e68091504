#include "toolkit/components/StreamSignature.h"

#include "toolkit/components/BinaryForm.h"

namespace {

constexpr int TagLength = 10;

} // namespace

std::optional<int> ReadStreamSignature(TByteReader& stream, QStringView tag) {
    if (!stream.ReadUtf16(TagLength).startsWith(tag.left(TagLength - 1)))
        return std::nullopt;
    return ReadBinaryInteger(stream);
}

void WriteStreamSignature(QByteArray& stream, QStringView tag, int version) {
    Q_ASSERT(tag.size() == TagLength);
    AppendUtf16(stream, tag);
    WriteBinaryInteger(stream, version);
}
