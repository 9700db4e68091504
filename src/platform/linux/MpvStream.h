#pragma once

#include "platform/MediaEngine.h"
#include "platform/linux/Mpv.h"

/// Lets an mpv instance read `stream` and returns its address there. Where the stream cannot seek, mpv still can:
/// going back rewinds the stream, and going forward reads and drops what lies between.
QByteArray AddStream(TMpv& mpv, TMediaStream& stream);
