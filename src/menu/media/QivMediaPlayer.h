#pragma once

#include "menu/media/VideoPlayer.h"

#include <QTimer>

/// The video player that steps by single frames, reports its position and can play at other speeds.
/// Clicks pass through its picture to the display.
class TQivMediaPlayer : public TVideoPlayer {
    Q_OBJECT
public:
    explicit TQivMediaPlayer(QObject* parent = nullptr);

    /// In percent, up to 1000; any other value means 100. Other speeds are timed single steps, without sound, and
    /// need a file that was opened with ReadFileInfo.
    int Speed() const { return FSpeed; }
    void SetSpeed(int percent);
    /// The milliseconds between two such steps.
    int PlaySpeedInterval() const { return FTimerPlaySpeed.interval(); }

    // Of the last file that was opened with ReadFileInfo.
    int VideoFrames() const { return FFileInfo.Frames; }
    int VideoBytesPerSec() const { return FFileInfo.BytesPerSec; }
    double VideoFPS() const { return FFileInfo.FramesPerSec; }
    double VideoLengthSec() const { return VideoFPS() > 0 ? VideoFrames() / VideoFPS() : 0; }

    /// The file that is open already plays from its start, whatever StartPlaying says.
    void OpenFile(const QString& fileName, const TOpenFileOptions& options) override;
    void Play() override;
    void Pause() override;
    void Stop();

    void StepForward() { Step(+1); }
    void StepBack() { Step(-1); }
    void StepToStart() { JumpTo(0); }
    void StepToEnd() { JumpTo(Length()); }

    /// Pauses, for a caller that is about to set the position.
    void BeginChangePos();
    void SetPosition(int positionMs);

    /// A video has one track.
    void NextTrack() {}
    void PrevTrack() {}

signals:
    void OnPositionChange();

protected:
    void DoModeChange(TMPModes mode) override;
    void PlaybackEnded() override;
    void StopTimers() override { FTimerPlaySpeed.stop(); }

private:
    static constexpr int NormalPercent = 100;

    bool NormalSpeed() const { return FSpeed == NormalPercent; }
    void ReportMode();
    void Step(int frames);
    void JumpTo(int positionMs);
    void UpdatePlaySpeedInterval();
    void PlaySpeedTick();

    int FSpeed = NormalPercent;
    TMediaInfo FFileInfo;
    bool FAtEnd = false;
    QTimer FTimerPlaySpeed;
    QTimer FTimerPosition;
};
