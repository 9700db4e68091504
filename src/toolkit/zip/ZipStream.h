#pragma once

#include "toolkit/zip/ZipHandle.h"

#include <span>

/// The content of one member, read from start to end.
class TZipStream {
public:
    static constexpr qsizetype ChunkSize = 256 * 1024;

    virtual ~TZipStream() = default;

    /// Fills `buffer` and returns the filled part, which is empty once the end has been reached and the check sum
    /// has held. Throws EZipError.
    virtual std::span<char> Read(std::span<char, ChunkSize> buffer) = 0;
};

std::unique_ptr<TZipStream> OpenZipStream(zip_t* archive, zip_uint64_t index, const QByteArray& password);
