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

TMediaEngine::TMediaEngine(QObject* parent) : QObject(parent) {}

TMediaEngine::~TMediaEngine() = default;

void TMediaEngine::Close() {
    FPlayback.reset();
}

bool TMediaEngine::IsOpen() const {
    return FPlayback != nullptr;
}

TMediaInfo TMediaEngine::Info() const {
    return FPlayback ? FPlayback->Info : TMediaInfo();
}

void TMediaEngine::Play() {
    if (FPlayback)
        FPlayback->SetPlaying(true);
}

void TMediaEngine::Pause() {
    if (FPlayback)
        FPlayback->SetPlaying(false);
}

bool TMediaEngine::IsPlaying() const {
    return FPlayback && FPlayback->Playing;
}

void TMediaEngine::SetLoop(bool loop) {
    if (FPlayback)
        FPlayback->SetLoop(loop);
}

int TMediaEngine::Position() const {
    return FPlayback ? FPlayback->Position() : 0;
}

void TMediaEngine::Seek(int positionMs) {
    if (FPlayback)
        FPlayback->Seek(positionMs);
}

QImage TMediaEngine::Frame() const {
    return FPlayback ? FPlayback->Frame() : QImage();
}

void TMediaEngine::SetFrameSize(QSize size) {
    if (FPlayback && !FPlayback->Info.VideoSize.isEmpty())
        FPlayback->SetFrameSize(size);
}

void TMediaEngine::Step(int frames) {
    Pause();
    const double frameMs = FrameMs(Info());
    Seek(qRound((std::round(Position() / frameMs) + frames) * frameMs));
}
