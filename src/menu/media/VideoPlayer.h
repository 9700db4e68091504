#pragma once

#include "menu/media/MediaModes.h"
#include "menu/media/VideoWindow.h"
#include "platform/MediaEngine.h"
#include "toolkit/Exception.h"

/// A file that cannot be played, or a missing media library.
class EMediaError : public Exception {
public:
    using Exception::Exception;
};

struct TOpenFileOptions {
    bool StartPlaying = false;
    /// Without it the picture stays black until playing starts.
    bool ShowFirstFrame = false;
    bool ReloadSameFile = false;
    /// Only for TQivMediaPlayer: fills its facts about the video.
    bool ReadFileInfo = false;
};

/// What the two video players have in common: the file, the picture's place in the display, and the mode.
/// The picture shows when a file opens and hides when it is closed.
class TVideoPlayer : public QObject {
    Q_OBJECT
public:
    /// Shrinks a video that is larger than the display; it never enlarges one.
    bool FitSize = true;
    bool DisplayCenter = false;
    /// Stays free around a video that is centred and shrunk.
    int DisplayBorder = 0;

    /// Null once that widget is gone.
    QWidget* Display() const { return FWindow.parentWidget(); }
    void SetDisplay(QWidget* display);
    /// Runs by itself when a file opens and when the display changes its size.
    void DisplayResized();

    QString FileName() const { return FFileName; }
    int VideoWidth() const { return FEngine.Info().VideoSize.width(); }
    int VideoHeight() const { return FEngine.Info().VideoSize.height(); }
    TMPModes Mode() const { return FMode; }
    /// In milliseconds.
    int Position() const { return FEngine.Position(); }
    int Length() const { return FEngine.Info().LengthMs; }

    /// Throws EMediaError; the next call then tries that file again. A missing file is no error.
    virtual void OpenFile(const QString& fileName, const TOpenFileOptions& options) = 0;
    virtual void Play() = 0;
    /// Pauses or resumes.
    virtual void Pause() = 0;
    virtual void Close();

    /// Reports mpNotReady, so that bound buttons start disabled.
    void InitModeChange() { DoModeChange(mpNotReady); }

signals:
    void OnModeChange(const TModeReport& report);
    void OnOpenFile();

protected:
    explicit TVideoPlayer(QObject* parent);

    /// Whether opening `fileName` may go on with what is loaded.
    bool CanReuse(const QString& fileName, const TOpenFileOptions& options) const;
    /// Leaves the file paused on its first frame. Throws EMediaError.
    void Load(const QString& fileName, const TOpenFileOptions& options);
    void NoteMissingFile(const QString& fileName);

    /// Sets the mode and reports it.
    void EnterMode(TMPModes mode);
    virtual void DoModeChange(TMPModes mode);
    virtual void PlaybackEnded() = 0;
    /// Ends whatever the player does by timer.
    virtual void StopTimers() = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

    TMediaEngine FEngine;
    TVideoWindow FWindow{FEngine};
    TMPModes FMode = mpNotReady;

private:
    void Unload();

    QString FFileName;
    bool FLastFileHasException = false;
};
