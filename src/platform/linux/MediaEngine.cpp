#include "platform/MediaEngine.h"

#include "platform/MediaRules.h"
#include "platform/Paths.h"
#include "platform/linux/Mpv.h"
#include "platform/linux/MpvRenderer.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

int ToMs(double seconds) {
    return qRound(std::clamp(seconds * MsPerSec, 0.0, double(INT_MAX - 1)));
}

TMediaInfo ReadInfo(const TMpv& mpv) {
    TMediaInfo info;
    const double seconds = mpv.Number("duration");
    info.LengthMs = ToMs(seconds);
    info.Seekable = mpv.Flag("seekable");
    info.BytesPerSec = seconds > 0 ? int(std::min(mpv.Number("file-size") / seconds, double(INT_MAX))) : 0;
    info.VideoSize = QSize(int(mpv.Number("dwidth")), int(mpv.Number("dheight")));
    info.FramesPerSec = mpv.Number("container-fps");
    info.Frames = int(std::min(std::round(seconds * info.FramesPerSec), double(INT_MAX)));
    info.SampleRate = int(mpv.Number("audio-params/samplerate"));
    info.Channels = int(mpv.Number("audio-params/channel-count"));
    info.MpegLayer = int(QByteArrayList{"mp1", "mp2", "mp3"}.indexOf(mpv.Text("audio-codec-name")) + 1);
    return info;
}

} // namespace

/// One open file, with an mpv instance of its own, so that no late event of one file is taken for the next one's.
class TMediaEngine::TPlayback {
public:
    TPlayback(TMediaEngine& engine, std::unique_ptr<TMpv> mpv)
        : Mpv(std::move(mpv)), Renderer(*Mpv, [&engine] { emit engine.OnFrame(); }), FEngine(engine) {}

    bool Load(const QString& fileName);
    void SetPlaying(bool playing);
    int Position() const;
    void Seek(int positionMs);

    const std::unique_ptr<TMpv> Mpv;
    TMpvRenderer Renderer;
    TMediaInfo Info;
    bool Playing = false;

private:
    bool WaitForFirstFrame();
    void HandleEvents();
    void SendSeek();

    TMediaEngine& FEngine;
    // One seek runs at a time and only the latest wish follows it, so that holding a step button queues nothing up.
    std::optional<int> FWantedPosition;
    std::optional<int> FRunningSeek;
};

bool TMediaEngine::TPlayback::Load(const QString& fileName) {
    Mpv->Set("pause", "yes");
    Mpv->Set("keep-open", "yes");
    Mpv->Set("keep-open-pause", "no");
    Mpv->Set("keepaspect", "no");
    if (!Mpv->Load(fileName) || !WaitForFirstFrame())
        return false;

    Info = ReadInfo(*Mpv);
    Renderer.SetSize(Info.VideoSize);
    MpvApi()->Observe(Mpv->Handle(), 0, "eof-reached", MPV_FORMAT_FLAG);
    Mpv->NotifyOfEvents([this] { HandleEvents(); });
    return true;
}

bool TMediaEngine::TPlayback::WaitForFirstFrame() {
    const QDeadlineTimer deadline(OpenTimeoutMs);
    while (!deadline.hasExpired()) {
        const mpv_event& event = Mpv->NextEvent(double(deadline.remainingTime()) / MsPerSec);
        if (event.event_id == MPV_EVENT_PLAYBACK_RESTART)
            return true;
        if (event.event_id == MPV_EVENT_END_FILE)
            break;
    }
    return false;
}

void TMediaEngine::TPlayback::SetPlaying(bool playing) {
    Playing = playing;
    Mpv->Set("pause", playing ? "no" : "yes");
    // A file that stands at its end already sends no event.
    if (playing)
        QMetaObject::invokeMethod(
            Mpv.get(), [this] { HandleEvents(); }, Qt::QueuedConnection);
}

int TMediaEngine::TPlayback::Position() const {
    return FWantedPosition ? *FWantedPosition : ToMs(Mpv->Number("time-pos"));
}

void TMediaEngine::TPlayback::Seek(int positionMs) {
    if (!Info.Seekable)
        return;
    FWantedPosition = PositionWithin(Info, positionMs);
    if (!FRunningSeek)
        SendSeek();
}

void TMediaEngine::TPlayback::SendSeek() {
    const QByteArray seconds = QByteArray::number(*FWantedPosition / MsPerSec, 'f', 3);
    if (Mpv->Command({"seek", seconds.constData(), "absolute+exact"}))
        FRunningSeek = FWantedPosition;
    else
        FWantedPosition.reset();
}

void TMediaEngine::TPlayback::HandleEvents() {
    while (const mpv_event_id event = Mpv->NextEvent().event_id) {
        if (event == MPV_EVENT_END_FILE) {
            TMediaEngine& engine = FEngine;
            engine.Close(); // destroys this object
            emit engine.OnError();
            return;
        }
        if (event == MPV_EVENT_PLAYBACK_RESTART && FRunningSeek) {
            if (std::exchange(FRunningSeek, std::nullopt) == FWantedPosition)
                FWantedPosition.reset();
            else
                SendSeek();
        }
    }
    if (Playing && !FWantedPosition && Mpv->Flag("eof-reached") && Mpv->Text("loop-file") == "no") {
        SetPlaying(false);
        emit FEngine.OnEnd();
    }
}

QString MissingMediaLibraryText() {
    return "Videos und Klänge können nicht abgespielt werden, weil die Bibliothek libmpv nicht installiert ist.";
}

TMediaEngine::TMediaEngine(QObject* parent) : QObject(parent) {}

TMediaEngine::~TMediaEngine() = default;

bool TMediaEngine::IsAvailable() {
    return MpvApi() != nullptr;
}

TMediaError TMediaEngine::Open(const QString& fileName, const QString& soundFile) {
    Close();
    if (!soundFile.isEmpty() && !QFile(ResolvePath(soundFile)).open(QIODevice::WriteOnly))
        return meOutput;
    std::unique_ptr<TMpv> mpv = TMpv::Create(soundFile);
    if (!mpv)
        return meNoLibrary;
    auto playback = std::make_unique<TPlayback>(*this, std::move(mpv));
    if (!playback->Load(fileName))
        return meUnreadable;
    FPlayback = std::move(playback);
    return meNone;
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
        FPlayback->Mpv->Set("loop-file", loop ? "inf" : "no");
}

int TMediaEngine::Position() const {
    return FPlayback ? FPlayback->Position() : 0;
}

void TMediaEngine::Seek(int positionMs) {
    if (FPlayback)
        FPlayback->Seek(positionMs);
}

QImage TMediaEngine::Frame() const {
    return FPlayback ? FPlayback->Renderer.Frame() : QImage();
}

void TMediaEngine::SetFrameSize(QSize size) {
    if (FPlayback && !FPlayback->Info.VideoSize.isEmpty())
        FPlayback->Renderer.SetSize(size);
}
