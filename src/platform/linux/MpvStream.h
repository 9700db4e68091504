#pragma once

#include "platform/MediaEngine.h"
#include "platform/linux/Mpv.h"

/// Lets an mpv instance read `stream`, as a TStreamCursor, and returns its address there.
QByteArray AddStream(TMpv& mpv, TMediaStream& stream);
