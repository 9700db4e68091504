#pragma once

#include "toolkit/zip/ZipTypes.h"

#include <zip.h>

#include <memory>

// What reader and writer share of the library; nothing outside this folder includes it.

using TZipHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// The upper half of a member's attributes holds these bits when a POSIX system wrote it.
enum TZipMode : quint32 {
    zmShift = 16,
    zmTypeMask = 0170000,
    zmFile = 0100000,
    zmLink = 0120000,
    zmReadWrite = 0644,
    zmExecute = 0111,
};

TZipHandle OpenZip(const QString& fileName, int flags);

/// Throws EZipError or the more exact class derived from it.
[[noreturn]] void ThrowZipError(int code, int systemCode = 0);
[[noreturn]] void ThrowZipError(const zip_error_t* error);
