#pragma once

#include <QImage>
#include <QObject>

#include <memory>

class TPlayback;

/// What is known of an open file; 0 where it does not apply.
struct TMediaInfo {
    int LengthMs = 0;
    bool Seekable = false;
    int BytesPerSec = 0;

    QSize VideoSize{0, 0};
    double FramesPerSec = 0;
    int Frames = 0;

    int SampleRate = 0;
    int Channels = 0;
    /// 1 to 3 for MPEG audio.
    int MpegLayer = 0;
};

enum TMediaError { meNone, meNoLibrary, meUnreadable, meOutput };

/// A German sentence for the user.
QString MediaErrorText(TMediaError error);

/// Data of the program's own that the engine reads in place of a file. The engine calls it between Open and Close,
/// one call at a time, but not necessarily on the thread that opened the file.
class TMediaStream {
public:
    virtual ~TMediaStream() = default;

    /// `seekable` comes in true. A stream that cannot seek can still go back to its start through Rewind.
    virtual void Open(bool& seekable) = 0;
    virtual void Close() = 0;
    /// The number of bytes read, 0 at the end, -1 when reading failed.
    virtual qint64 Read(char* buffer, qint64 size) = 0;
    /// To a position counted from the start; only for a seekable stream.
    virtual bool Seek(qint64 position) = 0;
    virtual bool Rewind() = 0;
    /// -1 when it is not known.
    virtual qint64 Size() = 0;
};

/// Plays one video or sound file. It has no window: whoever shows the video paints Frame().
/// No call runs the event loop, and the signals come only from there.
class TMediaEngine : public QObject {
    Q_OBJECT
public:
    explicit TMediaEngine(QObject* parent = nullptr);
    ~TMediaEngine() override;

    /// Loads the media library, which nothing does before it is needed. False when it is not installed.
    static bool IsAvailable();

    /// Closes the file before, and returns when the new one stands paused on its first frame or has failed.
    /// With `soundFile` the sound is written to that WAV file instead of being heard.
    [[nodiscard]] TMediaError Open(const QString& fileName, const QString& soundFile = {});
    /// The same for a stream, which has to last until the file is closed.
    [[nodiscard]] TMediaError Open(TMediaStream& stream, const QString& soundFile = {});
    void Close();
    bool IsOpen() const;
    TMediaInfo Info() const;

    void Play();
    void Pause();
    bool IsPlaying() const;

    /// A looping file starts again at its end and never reports OnEnd. Holds until the file is closed.
    void SetLoop(bool loop);

    /// In milliseconds. After Seek or Step it is the target at once, although the frame follows later.
    int Position() const;

    /// Goes to the exact position, at most to the last frame. Playing goes on from there.
    void Seek(int positionMs);

    /// Pauses and moves by whole frames, backwards when `frames` is negative.
    void Step(int frames);

    /// The current picture; null while there is none.
    QImage Frame() const;

    /// Frames are stretched to this size from now on. A file opens with its own size.
    void SetFrameSize(QSize size);

signals:
    void OnFrame();
    /// Playing has reached the end and paused there.
    void OnEnd();
    /// Playing broke off; the file is closed.
    void OnError();

private:
    std::unique_ptr<TPlayback> FPlayback;
};
