#include "platform/MediaEngine.h"

#include "platform/MediaRules.h"
#include "platform/Paths.h"
#include "platform/Sound.h"
#include "platform/windows/media/FilterGraph.h"
#include "platform/windows/media/FrameStore.h"
#include "platform/windows/media/MpegHeader.h"
#include "platform/windows/media/StreamSource.h"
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

/// One open file, with a graph of its own.
class TGraphPlayback final : public QObject, public TPlayback {
public:
    explicit TGraphPlayback(TMediaEngine& engine) : FEngine(engine) {
        FEventPoll.callOnTimeout(this, &TGraphPlayback::HandleEvents);
    }

    /// `addSource` puts the filter that reads the file into the graph. `bytes` is the file's size.
    TMediaError Load(const std::function<bool(TFilterGraph&)>& addSource, qint64 bytes, const QString& soundOutput);
    TMediaError Load(const QString& path, const QString& soundOutput);
    TMediaError Load(TMediaStream& stream, const QString& soundOutput);
    void SetPlaying(bool playing) override;
    void SetLoop(bool loop) override { FLoop = loop; }
    int Position() const override;
    void Seek(int positionMs) override;
    QImage Frame() const override { return FFrames.Frame(); }
    void SetFrameSize(QSize size) override;

private:
    bool ConnectVideo();
    bool ConnectSound(const QString& output);
    bool WaitForFirstFrame();
    void ReadInfo(qint64 bytes);
    /// For any thread.
    void AnnounceFrame();
    void ReadEvents();
    void HandleEvents();
    bool GraphRuns() const;

    TMediaEngine& FEngine;
    TFrameStore FFrames;
    bool FLoop = false;
    std::optional<TWaveWriter> FSoundFile;
    std::atomic<bool> FFrameAnnounced = false;
    /// Where a seek has left a paused file; the graph would round it to its frames or samples.
    std::optional<int> FRestPosition = 0;
    QTimer FEventPoll;
    bool FEnded = false;
    bool FFailed = false;
    std::unique_ptr<TStreamSource> FStreamSource;

    // Last, so that the graph's threads end before what they write to.
    TFilterGraph FGraph;
    const ComPtr<IMediaControl> FControl = FGraph.Query<IMediaControl>();
    const ComPtr<IMediaSeeking> FSeeking = FGraph.Query<IMediaSeeking>();
    const ComPtr<IMediaEvent> FEvents = FGraph.Query<IMediaEvent>(IID_IMediaEvent);
};

TMediaError TGraphPlayback::Load(const QString& path, const QString& soundOutput) {
    // The graph would also fetch an address.
    const auto addSource = [&](TFilterGraph& graph) { return QFileInfo(path).isFile() && graph.AddSource(path); };
    const TMediaError error = Load(addSource, QFileInfo(path).size(), soundOutput);
    if (error == meNone && Info.MpegLayer == 0) {
        QFile file(path);
        const auto read = [&](qint64 position, qint64 size) {
            return file.seek(position) ? file.read(size) : QByteArray();
        };
        if (file.open(QIODevice::ReadOnly))
            Info.MpegLayer = MpegLayerOf(read);
    }
    return error;
}

TMediaError TGraphPlayback::Load(TMediaStream& stream, const QString& soundOutput) {
    FStreamSource = std::make_unique<TStreamSource>(stream);
    const auto addSource = [this](TFilterGraph& graph) {
        return FStreamSource->Filter() && graph.AddSource(FStreamSource->Filter());
    };
    const TMediaError error = Load(addSource, FStreamSource->Size(), soundOutput);
    if (error == meNone && Info.MpegLayer == 0)
        Info.MpegLayer =
            MpegLayerOf([this](qint64 position, qint64 size) { return FStreamSource->Read(position, size); });
    return error;
}

TMediaError TGraphPlayback::Load(const std::function<bool(TFilterGraph&)>& addSource, qint64 bytes,
                                 const QString& soundOutput) {
    if (!soundOutput.isEmpty() && soundOutput != "none" && !FSoundFile.emplace().Open(ResolvePath(soundOutput)))
        return meOutput;
    if (!addSource(FGraph))
        return meUnreadable;
    const bool hasVideo = ConnectVideo();
    const bool hasSound = ConnectSound(soundOutput);
    if (!hasVideo && FGraph.HasLooseStream(MEDIATYPE_Video))
        return meNoLibrary;
    if (!(hasVideo || hasSound) || !WaitForFirstFrame())
        return meUnreadable;
    ReadInfo(bytes);
    return meNone;
}

bool TGraphPlayback::ConnectVideo() {
    const auto format = FGraph.AddTap(MEDIATYPE_Video, MEDIASUBTYPE_RGB24, [this](QByteArrayView bitmap) {
        if (FFrames.Put(bitmap))
            AnnounceFrame();
    });
    const auto video = format ? format->As<VIDEOINFOHEADER>(FORMAT_VideoInfo) : std::nullopt;
    if (!video)
        return false;
    FFrames.SetSource(video->bmiHeader.biWidth, video->bmiHeader.biHeight);
    Info.VideoSize = QSize(video->bmiHeader.biWidth, qAbs(video->bmiHeader.biHeight));
    if (video->AvgTimePerFrame > 0)
        Info.FramesPerSec = MsPerSec * UnitsPerMs / double(video->AvgTimePerFrame);
    return true;
}

bool TGraphPlayback::ConnectSound(const QString& output) {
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

bool TGraphPlayback::WaitForFirstFrame() {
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

void TGraphPlayback::ReadInfo(qint64 bytes) {
    if (LONGLONG length = 0; SUCCEEDED(FSeeking->GetDuration(&length)))
        Info.LengthMs = ToMs(length);
    DWORD needed = AM_SEEKING_CanSeekAbsolute;
    Info.Seekable = FSeeking->CheckCapabilities(&needed) == S_OK;
    const double seconds = Info.LengthMs / MsPerSec;
    Info.BytesPerSec = seconds > 0 ? ToInt(double(bytes) / seconds) : 0;
    Info.Frames = ToInt(seconds * Info.FramesPerSec);
    for (const TStreamFormat& format : FGraph.Formats())
        ReadSoundInfo(format, Info);
}

void TGraphPlayback::SetPlaying(bool playing) {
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

int TGraphPlayback::Position() const {
    if (FRestPosition)
        return *FRestPosition;
    LONGLONG position = 0;
    FSeeking->GetCurrentPosition(&position);
    return ToMs(position);
}

void TGraphPlayback::Seek(int positionMs) {
    const int target = PositionWithin(Info, positionMs);
    LONGLONG position = target * UnitsPerMs;
    // An end that is still waiting belongs to the old position.
    ReadEvents();
    // A source that has delivered its end and stands paused there is not bound to read again unless the graph stops
    // first. A running loop goes back without that.
    if (FEnded && !GraphRuns())
        FControl->Stop();
    if (FAILED(FSeeking->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr, AM_SEEKING_NoPositioning)))
        return;
    const bool wasEnded = std::exchange(FEnded, false);
    if (wasEnded && !Playing)
        FFailed |= FAILED(FControl->Pause());
    if (!Playing)
        FRestPosition = target;
    else if (wasEnded)
        SetPlaying(true);
}

bool TGraphPlayback::GraphRuns() const {
    OAFilterState state = State_Stopped;
    return SUCCEEDED(FControl->GetState(0, &state)) && state == State_Running;
}

void TGraphPlayback::SetFrameSize(QSize size) {
    if (FFrames.SetSize(size))
        AnnounceFrame();
}

void TGraphPlayback::AnnounceFrame() {
    const auto announce = [this] {
        FFrameAnnounced = false;
        emit FEngine.OnFrame();
    };
    if (!FFrameAnnounced.exchange(true))
        QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void TGraphPlayback::ReadEvents() {
    long code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    while (SUCCEEDED(FEvents->GetEvent(&code, &first, &second, 0))) {
        FEnded |= code == EC_COMPLETE;
        FFailed |= code == EC_ERRORABORT || code == EC_STREAM_ERROR_STOPPED;
        FEvents->FreeEventParams(code, first, second);
    }
}

void TGraphPlayback::HandleEvents() {
    ReadEvents();
    if (FFailed) {
        TMediaEngine& engine = FEngine;
        engine.Close(); // destroys this object
        emit engine.OnError();
    } else if (FEnded && FLoop && Info.Seekable) {
        Seek(0);
    } else if (FEnded) {
        SetPlaying(false);
        FRestPosition = Info.LengthMs;
        emit FEngine.OnEnd();
    }
}

/// `source` is a path or a stream.
template <typename Source>
TMediaError OpenPlayback(TMediaEngine& engine, std::unique_ptr<TPlayback>& playback, Source&& source,
                         const QString& soundFile) {
    if (!TMediaEngine::IsAvailable())
        return meNoLibrary;
    auto opened = std::make_unique<TGraphPlayback>(engine);
    const TMediaError error = opened->Load(source, soundFile.isEmpty() ? SoundOutputOverride() : soundFile);
    if (error == meNone)
        playback = std::move(opened);
    return error;
}

} // namespace

QString MissingMediaLibraryText() {
    return "Die Datei kann nicht abgespielt werden, weil ein Codec oder eine Medienkomponente von Windows fehlt.";
}

bool TMediaEngine::IsAvailable() {
    static const bool available = TFilterGraph::IsAvailable();
    return available;
}

TMediaError TMediaEngine::Open(const QString& fileName, const QString& soundFile) {
    Close();
    return OpenPlayback(*this, FPlayback, ResolvePath(fileName), soundFile);
}

TMediaError TMediaEngine::Open(TMediaStream& stream, const QString& soundFile) {
    Close();
    return OpenPlayback(*this, FPlayback, stream, soundFile);
}
