#pragma once

#include "platform/MediaEngine.h"

// What the media engines of all systems have in common.

/// Long enough for a disc drive to spin up.
constexpr int OpenTimeoutMs = 60'000;
constexpr double MsPerSec = 1000;

/// One open file of a TMediaEngine, which says what the calls mean. Each file has a player of its own, so that no late
/// event of one is taken for the next one's.
class TPlayback {
public:
    virtual ~TPlayback() = default;

    virtual void SetPlaying(bool playing) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual int Position() const = 0;
    virtual void Seek(int positionMs) = 0;
    virtual QImage Frame() const = 0;
    virtual void SetFrameSize(QSize size) = 0;

    TMediaInfo Info;
    bool Playing = false;
};

/// The nearest position between the start and the last frame.
int PositionWithin(const TMediaInfo& info, int positionMs);

/// Each system says for itself what is missing.
QString MissingMediaLibraryText();
