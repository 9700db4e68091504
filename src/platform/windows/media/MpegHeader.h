#pragma once

#include <QByteArray>

#include <functional>

/// Reads `size` bytes from `position`, or fewer at the end.
using TBytesAt = std::function<QByteArray(qint64 position, qint64 size)>;

/// The layer, 1 to 3, of the MPEG audio frame that begins the data, behind an ID3v2 tag and its padding. 0 when the
/// data begins otherwise: some decoders hand on only the sound they made of it, and then the file tells the layer.
int MpegLayerOf(const TBytesAt& read);
