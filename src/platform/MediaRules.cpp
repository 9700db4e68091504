#include "platform/MediaRules.h"

#include <algorithm>
#include <cmath>

namespace {

/// What a step moves in a file without frames.
constexpr double SoundStepMs = 40;

double FrameMs(const TMediaInfo& info) {
    return info.FramesPerSec > 0 ? MsPerSec / info.FramesPerSec : SoundStepMs;
}

} // namespace

int PositionWithin(const TMediaInfo& info, int positionMs) {
    return std::clamp(positionMs, 0, info.Frames > 0 ? qRound((info.Frames - 1) * FrameMs(info)) : info.LengthMs);
}

QString MediaErrorText(TMediaError error) {
    switch (error) {
    case meNone:
        break;
    case meNoLibrary:
        return MissingMediaLibraryText();
    case meUnreadable:
        return "Die Datei ist beschädigt oder hat ein unbekanntes Format.";
    case meOutput:
        return "Die Tonausgabe kann nicht geöffnet werden.";
    }
    return {};
}

void TMediaEngine::Step(int frames) {
    Pause();
    const double frameMs = FrameMs(Info());
    Seek(qRound((std::round(Position() / frameMs) + frames) * frameMs));
}
