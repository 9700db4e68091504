#pragma once

#include "toolkit/io/ByteReader.h"

#include <optional>

// The header of the older binary formats: a tag of ten characters, such as u"⁅VUK_SINI⁆", and a version.

/// Reads the tag and, when its first nine characters match, the version. Throws EReadError.
std::optional<int> ReadStreamSignature(TByteReader& stream, QStringView tag);

void WriteStreamSignature(QByteArray& stream, QStringView tag, int version);
