#include "platform/CodecDialogs.h"

// The decoders of the media library have no dialogs of their own.

TCodecDialogs DialogsOf(const TVideoCodec&) {
    return {};
}

void ShowCodecAbout(const TVideoCodec&, QWidget*) {}

void ConfigureCodec(const TVideoCodec&, QWidget*) {}
