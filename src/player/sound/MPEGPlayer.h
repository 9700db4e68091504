#pragma once

#include "platform/MediaEngine.h"
#include "toolkit/Exception.h"

#include <QTimer>

#include <functional>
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

/// The priority of playing, which the media engine leaves to its own threads.
enum class TPlayPriority { Idle, Lowest, BelowNormal, Normal, AboveNormal, Highest, TimeCritical };

/// What QueryPlayerMode answers. An end stays until ResetPlayerMode or the next start.
enum TPlayerMode { pmClosed, pmStopped, pmPlaying, pmPaused, pmEnded };

// The events through which a FromStream player reads. The media engine may call them on a thread of its own, one at a
// time. `context` is what the open event gave; each event has an answer of its own for when it is not assigned.
using TOpenStreamEvent = std::function<void(bool& nonSeekable, void*& context)>;
using TCloseStreamEvent = std::function<void(void* context)>;
using TRestartStreamEvent = std::function<void(void* context, bool& result)>;
/// `result` is false when reading failed; a read of 0 bytes is the end.
using TReadStreamEvent =
    std::function<void(void* context, char* buffer, int bytesToRead, int& bytesRead, bool& result)>;
/// `result` is the new position or -1.
using TSeekStreamEvent = std::function<void(void* context, int numBytes, int moveMethod, int& result)>;
/// `result` is -1 when the size is not known.
using TGetStreamSizeEvent = std::function<void(void* context, int& result)>;

/// The move method of the seek event: from the start of the stream, the only one the engine asks for.
constexpr int SeekFromStart = 0;

/// Plays one MPEG audio file or stream. Init comes first; whatever fails throws TMPEGError. Positions are
/// milliseconds.
class TMPEGPlayer : public QObject {
    Q_OBJECT
public:
    explicit TMPEGPlayer(QObject* parent = nullptr);
    ~TMPEGPlayer() override;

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
    TPlayerMode QueryPlayerMode() const;
    /// Leaves an end for the stopped mode, and returns the mode before.
    TPlayerMode ResetPlayerMode();
    /// The TMPEGError code of the last failure of the media engine, 0 when its last call went well.
    int ReadLastError() const { return IsLoaded() ? FLastError : 0; }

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

    /// Values outside the enumeration read back as Normal.
    TPlayPriority PlayerPriority() const;
    void SetPlayerPriority(TPlayPriority priority);

    /// Open reads through the stream events in place of StreamName. They are assigned before.
    bool FromStream = false;
    TOpenStreamEvent OnOpenStream;
    TCloseStreamEvent OnCloseStream;
    TRestartStreamEvent OnRestartStream;
    TGetStreamSizeEvent OnGetStreamSize;
    TSeekStreamEvent OnSeekStream;
    TReadStreamEvent OnReadStream;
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
    /// Notes the failure for ReadLastError and throws it.
    void Check(TMediaError error);
    void Start();
    void PosTimerTick();

    /// Before the engine, which reads it until the end.
    const std::unique_ptr<TMediaStream> FStream;
    std::unique_ptr<TMediaEngine> FEngine;
    QTimer FTimer;
    QString FStreamName;
    TOutputDevice FOutputDevice = wavemapper;
    int FPlayedXTimes = 0;
    bool FPlaying = false;
    bool FPaused = false;
    /// Set by the engine at the end, and cleared by whoever takes note of it.
    bool FPlayEnded = false;
    bool FEnded = false;
    int FLastError = 0;
    int FPriority = 0;
};
