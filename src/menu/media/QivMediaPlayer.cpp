#include "menu/media/QivMediaPlayer.h"

#include "foundation/text/SmallValues.h"
#include "toolkit/io/Files.h"

namespace {

constexpr int MaxPercent = 1000;
constexpr int MsPerSec = 1000;
constexpr int PositionIntervalMs = 500;

} // namespace

TQivMediaPlayer::TQivMediaPlayer(QObject* parent) : TVideoPlayer(parent) {
    FWindow.setAttribute(Qt::WA_TransparentForMouseEvents);
    FTimerPlaySpeed.setTimerType(Qt::PreciseTimer);
    FTimerPlaySpeed.setInterval(MsPerSec);
    FTimerPosition.setInterval(PositionIntervalMs);
    connect(&FTimerPlaySpeed, &QTimer::timeout, this, &TQivMediaPlayer::PlaySpeedTick);
    connect(&FTimerPosition, &QTimer::timeout, this, &TQivMediaPlayer::OnPositionChange);
}

void TQivMediaPlayer::SetSpeed(int percent) {
    FSpeed = percent > 0 && percent <= MaxPercent ? percent : NormalPercent;
    if (FMode != mpPlaying && !FTimerPlaySpeed.isActive())
        return;
    if (NormalSpeed()) {
        Stop();
        Play();
    } else {
        UpdatePlaySpeedInterval();
    }
}

void TQivMediaPlayer::OpenFile(const QString& fileName, const TOpenFileOptions& options) {
    Stop();
    if (!FileExists(fileName))
        return;
    if (CanReuse(fileName, options)) {
        Play();
        return;
    }
    Load(fileName, options);
    FAtEnd = false;
    FMode = mpStopped;
    if (options.ReadFileInfo)
        FFileInfo = FEngine.Info();
    emit OnOpenFile();
    if (options.StartPlaying)
        Play();
    else
        ReportMode();
}

void TQivMediaPlayer::Play() {
    if (FEngine.IsOpen()) {
        FWindow.SetBlank(false);
        if (NormalSpeed()) {
            if (FAtEnd)
                SetPosition(0);
            FEngine.Play();
            FMode = mpPlaying;
        } else {
            UpdatePlaySpeedInterval();
            FTimerPlaySpeed.start();
        }
    }
    ReportMode();
}

void TQivMediaPlayer::Pause() {
    if (FMode == mpPlaying || FTimerPlaySpeed.isActive()) {
        StopTimers();
        FEngine.Pause();
        EnterMode(mpPaused);
    } else if (FMode == mpPaused || !NormalSpeed()) {
        Play();
    } else {
        ReportMode();
    }
}

void TQivMediaPlayer::Stop() {
    StopTimers();
    if (FMode == mpPlaying || FMode == mpPaused) {
        FEngine.Pause();
        SetPosition(0);
        FMode = mpStopped;
    }
    ReportMode();
}

void TQivMediaPlayer::Step(int frames) {
    StopTimers();
    if (!FEngine.IsOpen())
        return;
    FAtEnd = false;
    FWindow.SetBlank(false);
    FEngine.Step(frames);
    EnterMode(mpPaused);
    emit OnPositionChange();
}

void TQivMediaPlayer::JumpTo(int positionMs) {
    StopTimers();
    if (!FEngine.IsOpen())
        return;
    FEngine.Pause();
    SetPosition(positionMs);
    EnterMode(mpStopped);
}

void TQivMediaPlayer::BeginChangePos() {
    if (FMode == mpPlaying) {
        FEngine.Pause();
        FMode = mpPaused;
    }
    ReportMode();
}

void TQivMediaPlayer::SetPosition(int positionMs) {
    FAtEnd = positionMs >= Length();
    FWindow.SetBlank(false);
    FEngine.Seek(positionMs);
}

void TQivMediaPlayer::PlaybackEnded() {
    FAtEnd = true;
    EnterMode(mpStopped);
}

void TQivMediaPlayer::ReportMode() {
    DoModeChange(FTimerPlaySpeed.isActive() ? mpPlaying : FMode);
}

void TQivMediaPlayer::DoModeChange(TMPModes mode) {
    if (mode == mpPlaying || mode == mpPaused)
        FTimerPosition.start();
    else
        FTimerPosition.stop();
    TVideoPlayer::DoModeChange(mode);
    if (mode == mpStopped)
        emit OnPositionChange();
}

void TQivMediaPlayer::UpdatePlaySpeedInterval() {
    if (VideoFPS() > 0)
        FTimerPlaySpeed.setInterval(int(RoundAway(double(NormalPercent) / FSpeed * MsPerSec / VideoFPS())));
}

void TQivMediaPlayer::PlaySpeedTick() {
    const int before = Position();
    FEngine.Step(1);
    FMode = mpPaused;
    if (Position() == before)
        Stop();
}
