#pragma once

#include "toolkit/components/StreamValue.h"
#include "toolkit/io/ByteReader.h"

// The binary encoding of a component stream. The readers throw EReadError.

/// One top-level object, with its signature.
TStreamObject ReadBinaryObject(TByteReader& stream);
void WriteBinaryObject(QByteArray& stream, const TStreamObject& object);

/// One value, with its type byte.
TStreamValue ReadBinaryValue(TByteReader& stream);
void WriteBinaryValue(QByteArray& stream, const TStreamValue& value);

/// A value that has to be an integer of at most 32 bits.
int ReadBinaryInteger(TByteReader& stream);
void WriteBinaryInteger(QByteArray& stream, qint64 value);
