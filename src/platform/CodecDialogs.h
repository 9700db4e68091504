#pragma once

#include "platform/VideoCodecs.h"

class QWidget;

/// The dialogs that a codec brings along: one about itself, and one for its settings.
struct TCodecDialogs {
    bool HasAbout = false;
    bool HasConfig = false;
};

/// Both false for a codec that cannot be asked.
TCodecDialogs DialogsOf(const TVideoCodec& codec);

/// These show the codec's own dialog over `parent`, and do nothing for a codec that has none.
void ShowCodecAbout(const TVideoCodec& codec, QWidget* parent);
void ConfigureCodec(const TVideoCodec& codec, QWidget* parent);
