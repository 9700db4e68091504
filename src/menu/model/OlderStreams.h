#pragma once

#include "toolkit/io/ByteReader.h"

// The two kinds of value in the streams of older projects: a 32-bit byte count, then the bytes.
// Both throw EReadError for a count that cannot be right.

QString ReadSizedAnsi(TByteReader& stream);
int ReadSizedInteger(TByteReader& stream);
