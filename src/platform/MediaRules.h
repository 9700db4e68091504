#pragma once

#include "platform/MediaEngine.h"

// What the media engines of all systems have in common.

/// Long enough for a disc drive to spin up.
constexpr int OpenTimeoutMs = 60'000;
constexpr double MsPerSec = 1000;

/// The nearest position between the start and the last frame.
int PositionWithin(const TMediaInfo& info, int positionMs);

/// Each system says for itself what is missing.
QString MissingMediaLibraryText();
