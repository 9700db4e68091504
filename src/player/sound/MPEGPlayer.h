#pragma once

#include "platform/MediaEngine.h"
#include "toolkit/Exception.h"

#include <QTemporaryDir>
#include <QTimer>

#include <memory>

/// A failure of TMPEGPlayer.
class TMPEGError : public Exception {
public:
    enum TCode { NotLoaded, DecoderFailed, InvalidMode, InputFailed, NotSeekable, OutputFailed, NoStream = 254 };

    explicit TMPEGError(TCode code);
    explicit TMPEGError(const QString& message) : Exception(message) {}

    TCode Code = NotLoaded;
};

enum TOutputDevice { wavemapper, pcmfile };

/// Plays one MPEG audio file. Init comes first; whatever fails throws TMPEGError. Positions are milliseconds.
class TMPEGPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMPEGPlayer(QObject* parent = nullptr);

    void Init();
    void Deinit();
    bool IsLoaded() const { return FEngine != nullptr; }

    void Open();
    /// Resumes after a pause, and starts from the beginning after Stop or the end.
    void Play();
    void PauseResume(bool pause);
    void Stop();
    void Restart();
    void Close();
    void SeekTo(int position);

    /// True, and no longer Playing, once the end has been reached. The timer does this by itself.
    bool CheckPlayEnd();

    /// Also while it is paused.
    bool Playing() const { return FPlaying; }
    bool Paused() const { return FPaused; }
    /// 1 after Open, and one more for each start.
    int PlayedXTimes() const { return FPlayedXTimes; }

    int QueryFrequency() const { return Engine().Info().SampleRate; }
    /// In kbit/s.
    int QueryBitrate() const;
    int QueryLayer() const { return Engine().Info().MpegLayer; }
    int QueryPosition() const { return Engine().Position(); }
    int QueryLength() const { return Engine().Info().LengthMs; }

    /// The writer closes an open file.
    QString StreamName() const { return FStreamName; }
    void SetStreamName(const QString& fileName);

    /// Without an OutFilename it stays the sound device. Both hold from the next Open on.
    TOutputDevice OutputDevice() const { return FOutputDevice; }
    void SetOutputDevice(TOutputDevice device) { FOutputDevice = OutFilename.isEmpty() ? wavemapper : device; }
    QString OutFilename;

    /// The interval of the position timer; 0 also switches UseTimer off.
    int TimerFreq() const { return FTimer.interval(); }
    void SetTimerFreq(int interval);
    bool UseTimer = false;

    /// When it is set, Open reads this to its end in place of StreamName. Not owned.
    QIODevice* FromStream = nullptr;
    bool AutoPlay = false;
    /// The part to play; an end of 0 is that of the file, and any other needs the timer.
    int StartPos = 0;
    int EndPos = 0;

signals:
    /// Both come from the position timer.
    void OnPosUpdate(int position, int length);
    void OnPlayEnd();

private:
    TMediaEngine& Engine() const;
    QString SpoolStream();
    void Start();
    void PosTimerTick();

    std::unique_ptr<QTemporaryDir> FSpool;
    std::unique_ptr<TMediaEngine> FEngine;
    QTimer FTimer;
    QString FStreamName;
    TOutputDevice FOutputDevice = wavemapper;
    int FPlayedXTimes = 0;
    bool FPlaying = false;
    bool FPaused = false;
    bool FPlayEnded = false;
};
