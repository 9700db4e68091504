#pragma once

#include "menu/media/VideoPlayer.h"

#include <QTimer>

/// The video player that rests on its first frame, winds by seconds, and whose picture can be clicked.
class TQivDxPlayer : public TVideoPlayer {
    Q_OBJECT
public:
    explicit TQivDxPlayer(QObject* parent = nullptr);

    TVideoWindow& Window() { return FWindow; }

    /// The file that is open already returns to its first frame. A missing one only leaves its name.
    void OpenFile(const QString& fileName, const TOpenFileOptions& options) override;
    void Play() override;
    void Pause() override;
    void PauseOnly();
    void Stop(bool goToStart);

    void StepToStart(bool showFirstFrame);
    void StepToSecond(qint64 second);
    void StepForward();
    void StepBack();

    /// Winds ever faster until StepAutoEnd, which resumes playing if the video played before.
    void StepAutoForwardBegin() { StepAutoBegin(+1); }
    void StepAutoBackBegin() { StepAutoBegin(-1); }
    void StepAutoEnd();

    /// The seconds that one tick winds after `heldMs`, given those of the tick before.
    static int NextStepDelta(int heldMs, int delta);

protected:
    void PlaybackEnded() override { Stop(true); }
    void StopTimers() override;

private:
    void StepBy(int seconds);
    void StepAutoBegin(int direction);
    void StepTimerTick();

    QTimer FStepTimer;
    int FStepCount = 0;
    int FStepDelta = 0;
    int FStepDirection = 0;
    bool FStepWasPlaying = false;
};
