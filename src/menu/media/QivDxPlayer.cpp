#include "menu/media/QivDxPlayer.h"

#include "toolkit/Rounding.h"
#include "toolkit/io/Files.h"

#include <algorithm>

namespace {

constexpr int MsPerSec = 1000;
constexpr int StepSeconds = 5;
constexpr int StepIntervalMs = 400;

} // namespace

TQivDxPlayer::TQivDxPlayer(QObject* parent) : TVideoPlayer(parent) {
    FStepTimer.setInterval(StepIntervalMs);
    connect(&FStepTimer, &QTimer::timeout, this, &TQivDxPlayer::StepTimerTick);
}

void TQivDxPlayer::OpenFile(const QString& fileName, const TOpenFileOptions& options) {
    if (!FileExists(fileName)) {
        NoteMissingFile(fileName);
        Stop(false);
        return;
    }
    if (CanReuse(fileName, options)) {
        Stop(true);
    } else {
        Load(fileName, options);
        emit OnOpenFile();
        if (!options.StartPlaying)
            EnterMode(mpOpen);
    }
    if (options.StartPlaying)
        Play();
}

void TQivDxPlayer::Play() {
    if (!FEngine.IsOpen())
        return;
    FWindow.SetBlank(false);
    FEngine.Play();
    EnterMode(mpPlaying);
}

void TQivDxPlayer::Pause() {
    if (FMode == mpPlaying)
        PauseOnly();
    else
        Play();
}

void TQivDxPlayer::PauseOnly() {
    if (FMode != mpPlaying)
        return;
    FEngine.Pause();
    EnterMode(mpPaused);
}

void TQivDxPlayer::Stop(bool goToStart) {
    const bool atRest = FMode == mpStopped || FMode == mpOpen;
    if (!FEngine.IsOpen() || (atRest && (!goToStart || Position() == 0)))
        return;
    StopTimers();
    FEngine.Pause();
    if (goToStart)
        FEngine.Seek(0);
    EnterMode(mpStopped);
}

void TQivDxPlayer::StepToStart(bool showFirstFrame) {
    PauseOnly();
    if (!FEngine.Info().Seekable)
        return;
    FEngine.Seek(0);
    if (showFirstFrame) {
        FWindow.SetBlank(false);
        EnterMode(mpStopped);
    }
}

void TQivDxPlayer::StepToSecond(qint64 second) {
    const int wholeSeconds = Length() / MsPerSec;
    if (wholeSeconds == 0)
        return;
    FWindow.SetBlank(false);
    FEngine.Seek(MulDiv(int(std::clamp<qint64>(second, 0, wholeSeconds)), Length(), wholeSeconds));
}

void TQivDxPlayer::StepBy(int seconds) {
    StepToSecond(Position() / MsPerSec + seconds);
}

void TQivDxPlayer::StepForward() {
    StepBy(StepSeconds);
}

void TQivDxPlayer::StepBack() {
    StepBy(-StepSeconds);
}

void TQivDxPlayer::StepAutoBegin(int direction) {
    StopTimers();
    if (!FEngine.IsOpen())
        return;
    FStepCount = 0;
    FStepDirection = direction;
    FStepWasPlaying = FMode == mpPlaying;
    PauseOnly();
    StepTimerTick();
    FStepTimer.start();
}

void TQivDxPlayer::StepAutoEnd() {
    const bool resume = FStepWasPlaying;
    StopTimers();
    if (resume)
        Play();
}

void TQivDxPlayer::StopTimers() {
    FStepTimer.stop();
    FStepWasPlaying = false;
}

void TQivDxPlayer::StepTimerTick() {
    FStepCount += StepIntervalMs;
    FStepDelta = NextStepDelta(FStepCount, FStepDelta);
    StepBy(FStepDelta * FStepDirection);
}

int TQivDxPlayer::NextStepDelta(int heldMs, int delta) {
    constexpr int SlowPhaseMs = 5000;
    constexpr int SlowDelta = 2;
    constexpr int FastDelta = 20;
    constexpr int FinalDelta = 100;
    if (heldMs <= SlowPhaseMs)
        return SlowDelta;
    if (delta >= FinalDelta)
        return delta;
    const int seconds = heldMs / MsPerSec;
    return Round(seconds * seconds / (delta < FastDelta ? 10.0 : 5.0)) + 1;
}
