#include "platform/MediaEngine.h"

#include "platform/MediaRules.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "platform/windows/media/FilterGraph.h"
#include "platform/windows/media/FrameStore.h"
#include "platform/windows/media/WaveWriter.h"

#include <QFileInfo>
#include <QTimer>
#include <mmreg.h>

#include <algorithm>
#include <bit>

namespace {

/// DirectShow counts in units of 100 ns.
constexpr LONGLONG UnitsPerMs = 10'000;
/// Short, since it adds to the gap in a loop.
constexpr int EventPollMs = 20;

int ToInt(double value) {
    return qRound(std::clamp(value, 0.0, double(INT_MAX - 1)));
}

int ToMs(LONGLONG units) {
    return ToInt(double(units) / UnitsPerMs);
}

void ReadSoundInfo(const TStreamFormat& format, TMediaInfo& info) {
    const auto wave = format.As<WAVEFORMATEX>(FORMAT_WaveFormatEx);
    if (!wave)
        return;
    info.SampleRate = int(wave->nSamplesPerSec);
    info.Channels = wave->nChannels;
    const auto mpeg = format.As<MPEG1WAVEFORMAT>(FORMAT_WaveFormatEx);
    if (wave->wFormatTag == WAVE_FORMAT_MPEGLAYER3)
        info.MpegLayer = 3;
    else if (wave->wFormatTag == WAVE_FORMAT_MPEG && mpeg)
        info.MpegLayer = std::bit_width(mpeg->fwHeadLayer); // one bit for each layer
}

} // namespace

/// One open file, with a graph of its own, so that no late event of one file is taken for the next one's.
class TMediaEngine::TPlayback : public QObject {
public:
    explicit TPlayback(TMediaEngine& engine) : FEngine(engine) {
        FEventPoll.callOnTimeout(this, &TPlayback::HandleEvents);
    }

    TMediaError Load(const QString& path, const QString& soundOutput);
    void SetPlaying(bool playing);
    int Position() const;
    void Seek(int positionMs);
    /// For any thread.
    void AnnounceFrame();

    TMediaInfo Info;
    TFrameStore Frames;
    bool Playing = false;
    bool Loop = false;

private:
    bool ConnectVideo();
    bool ConnectSound(const QString& output);
    bool WaitForFirstFrame();
    void ReadInfo(const QString& path);
    void ReadEvents();
    void HandleEvents();

    TMediaEngine& FEngine;
    std::optional<TWaveWriter> FSoundFile;
    std::atomic<bool> FFrameAnnounced = false;
    /// Where a seek has left a paused file; the graph would round it to its frames or samples.
    std::optional<int> FRestPosition = 0;
    QTimer FEventPoll;
    bool FEnded = false;
    bool FFailed = false;

    // Last, so that the graph's threads end before what they write to.
    TFilterGraph FGraph;
    const ComPtr<IMediaControl> FControl = FGraph.Query<IMediaControl>();
    const ComPtr<IMediaSeeking> FSeeking = FGraph.Query<IMediaSeeking>();
    const ComPtr<IMediaEvent> FEvents = FGraph.Query<IMediaEvent>(IID_IMediaEvent);
};

TMediaError TMediaEngine::TPlayback::Load(const QString& path, const QString& soundOutput) {
    if (!soundOutput.isEmpty() && soundOutput != "none" && !FSoundFile.emplace().Open(ResolvePath(soundOutput)))
        return meOutput;
    // The graph would also fetch an address.
    if (!QFileInfo(path).isFile() || !FGraph.AddSource(path))
        return meUnreadable;
    const bool hasVideo = ConnectVideo();
    const bool hasSound = ConnectSound(soundOutput);
    if (!hasVideo && FGraph.HasLooseStream(MEDIATYPE_Video))
        return meNoLibrary;
    if (!(hasVideo || hasSound) || !WaitForFirstFrame())
        return meUnreadable;
    ReadInfo(path);
    return meNone;
}

bool TMediaEngine::TPlayback::ConnectVideo() {
    const auto format = FGraph.AddTap(MEDIATYPE_Video, MEDIASUBTYPE_RGB24, [this](QByteArrayView bitmap) {
        if (Frames.Put(bitmap))
            AnnounceFrame();
    });
    const auto video = format ? format->As<VIDEOINFOHEADER>(FORMAT_VideoInfo) : std::nullopt;
    if (!video)
        return false;
    Frames.SetSource(video->bmiHeader.biWidth, video->bmiHeader.biHeight);
    Info.VideoSize = QSize(video->bmiHeader.biWidth, qAbs(video->bmiHeader.biHeight));
    if (video->AvgTimePerFrame > 0)
        Info.FramesPerSec = MsPerSec * UnitsPerMs / double(video->AvgTimePerFrame);
    return true;
}

bool TMediaEngine::TPlayback::ConnectSound(const QString& output) {
    if (output.isEmpty() && HasSoundDevice() && FGraph.AddSoundDevice())
        return true;
    const auto format = FGraph.AddTap(MEDIATYPE_Audio, MEDIASUBTYPE_PCM, [this](QByteArrayView samples) {
        if (FSoundFile)
            FSoundFile->Write(samples);
    });
    if (format && FSoundFile)
        FSoundFile->SetFormat(format->Details);
    return format.has_value();
}

bool TMediaEngine::TPlayback::WaitForFirstFrame() {
    constexpr int SliceMs = 100;
    if (FAILED(FControl->Pause()))
        return false;
    // In slices, because a decoder that gives up leaves the graph on its way for ever.
    for (int waited = 0; waited < OpenTimeoutMs && !FFailed; waited += SliceMs) {
        OAFilterState state = State_Stopped;
        if (const HRESULT result = FControl->GetState(SliceMs, &state); result != VFW_S_STATE_INTERMEDIATE)
            return SUCCEEDED(result);
        ReadEvents();
    }
    return false;
}

void TMediaEngine::TPlayback::ReadInfo(const QString& path) {
    if (LONGLONG length = 0; SUCCEEDED(FSeeking->GetDuration(&length)))
        Info.LengthMs = ToMs(length);
    DWORD needed = AM_SEEKING_CanSeekAbsolute;
    Info.Seekable = FSeeking->CheckCapabilities(&needed) == S_OK;
    const double seconds = Info.LengthMs / MsPerSec;
    Info.BytesPerSec = seconds > 0 ? ToInt(double(QFileInfo(path).size()) / seconds) : 0;
    Info.Frames = ToInt(seconds * Info.FramesPerSec);
    for (const TStreamFormat& format : FGraph.Formats())
        ReadSoundInfo(format, Info);
}

void TMediaEngine::TPlayback::SetPlaying(bool playing) {
    Playing = playing;
    if (playing) {
        FRestPosition.reset();
        FEventPoll.start(EventPollMs);
    } else {
        FEventPoll.stop();
    }
    // A file that stands at its end has nothing to run.
    if (!playing || !FEnded)
        FFailed |= FAILED(playing ? FControl->Run() : FControl->Pause());
}

int TMediaEngine::TPlayback::Position() const {
    if (FRestPosition)
        return *FRestPosition;
    LONGLONG position = 0;
    FSeeking->GetCurrentPosition(&position);
    return ToMs(position);
}

void TMediaEngine::TPlayback::Seek(int positionMs) {
    const int target = PositionWithin(Info, positionMs);
    LONGLONG position = target * UnitsPerMs;
    // An end that is still waiting belongs to the old position.
    ReadEvents();
    if (FAILED(FSeeking->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)))
        return;
    const bool wasEnded = std::exchange(FEnded, false);
    if (!Playing)
        FRestPosition = target;
    else if (wasEnded)
        SetPlaying(true);
}

void TMediaEngine::TPlayback::AnnounceFrame() {
    const auto announce = [this] {
        FFrameAnnounced = false;
        emit FEngine.OnFrame();
    };
    if (!FFrameAnnounced.exchange(true))
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void TMediaEngine::TPlayback::ReadEvents() {
    long code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    while (SUCCEEDED(FEvents->GetEvent(&code, &first, &second, 0))) {
        FEnded |= code == EC_COMPLETE;
        FFailed |= code == EC_ERRORABORT || code == EC_STREAM_ERROR_STOPPED;
        FEvents->FreeEventParams(code, first, second);
    }
}

void TMediaEngine::TPlayback::HandleEvents() {
    ReadEvents();
    if (FFailed) {
        TMediaEngine& engine = FEngine;
        engine.Close(); // destroys this object
        emit engine.OnError();
    } else if (FEnded && Loop && Info.Seekable) {
        Seek(0);
    } else if (FEnded) {
        SetPlaying(false);
        FRestPosition = Info.LengthMs;
        emit FEngine.OnEnd();
    }
}

QString MissingMediaLibraryText() {
    return "Die Datei kann nicht abgespielt werden, weil ein Codec oder eine Medienkomponente von Windows fehlt.";
}

TMediaEngine::TMediaEngine(QObject* parent) : QObject(parent) {}

TMediaEngine::~TMediaEngine() = default;

bool TMediaEngine::IsAvailable() {
    static const bool available = TFilterGraph::IsAvailable();
    return available;
}

TMediaError TMediaEngine::Open(const QString& fileName, const QString& soundFile) {
    Close();
    if (!IsAvailable())
        return meNoLibrary;
    auto playback = std::make_unique<TPlayback>(*this);
    const TMediaError error =
        playback->Load(ResolvePath(fileName), soundFile.isEmpty() ? SoundOutputOverride() : soundFile);
    if (error == meNone)
        FPlayback = std::move(playback);
    return error;
}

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
        FPlayback->Loop = loop;
}

int TMediaEngine::Position() const {
    return FPlayback ? FPlayback->Position() : 0;
}

void TMediaEngine::Seek(int positionMs) {
    if (FPlayback)
        FPlayback->Seek(positionMs);
}

QImage TMediaEngine::Frame() const {
    return FPlayback ? FPlayback->Frames.Frame() : QImage();
}

void TMediaEngine::SetFrameSize(QSize size) {
    if (FPlayback && FPlayback->Frames.SetSize(size))
        FPlayback->AnnounceFrame();
}
