#include "platform/MediaEngine.h"

#include "platform/MediaRules.h"
#include "platform/Paths.h"
#include "platform/linux/Mpv.h"
#include "platform/linux/MpvRenderer.h"
#include "platform/linux/MpvStream.h"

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

/// One open file, with an mpv instance of its own.
class TMpvPlayback final : public TPlayback {
public:
    TMpvPlayback(TMediaEngine& engine, std::unique_ptr<TMpv> mpv)
        : FMpv(std::move(mpv)), FRenderer(*FMpv, [&engine] { emit engine.OnFrame(); }), FEngine(engine) {}

    /// `load` gives the file to mpv.
    bool Load(const std::function<bool(TMpv&)>& load);
    void SetPlaying(bool playing) override;
    void SetLoop(bool loop) override { FMpv->Set("loop-file", loop ? "inf" : "no"); }
    int Position() const override;
    void Seek(int positionMs) override;
    QImage Frame() const override { return FRenderer.Frame(); }
    void SetFrameSize(QSize size) override { FRenderer.SetSize(size); }

private:
    bool WaitForFirstFrame();
    void HandleEvents();
    void SendSeek();

    const std::unique_ptr<TMpv> FMpv;
    TMpvRenderer FRenderer;
    TMediaEngine& FEngine;
    // One seek runs at a time and only the latest wish follows it, so that holding a step button queues nothing up.
    std::optional<int> FWantedPosition;
    std::optional<int> FRunningSeek;
};

bool TMpvPlayback::Load(const std::function<bool(TMpv&)>& load) {
    FMpv->Set("pause", "yes");
    FMpv->Set("keep-open", "yes");
    FMpv->Set("keep-open-pause", "no");
    FMpv->Set("keepaspect", "no");
    if (!load(*FMpv) || !WaitForFirstFrame())
        return false;

    Info = ReadInfo(*FMpv);
    FRenderer.SetSize(Info.VideoSize);
    MpvApi()->Observe(FMpv->Handle(), 0, "eof-reached", MPV_FORMAT_FLAG);
    FMpv->NotifyOfEvents([this] { HandleEvents(); });
    return true;
}

bool TMpvPlayback::WaitForFirstFrame() {
    const QDeadlineTimer deadline(OpenTimeoutMs);
    while (!deadline.hasExpired()) {
        const mpv_event& event = FMpv->NextEvent(double(deadline.remainingTime()) / MsPerSec);
        if (event.event_id == MPV_EVENT_PLAYBACK_RESTART)
            return true;
        if (event.event_id == MPV_EVENT_END_FILE)
            break;
    }
    return false;
}

void TMpvPlayback::SetPlaying(bool playing) {
    Playing = playing;
    FMpv->Set("pause", playing ? "no" : "yes");
    // A file that stands at its end already sends no event.
    if (playing)
        QMetaObject::invokeMethod(
            FMpv.get(), [this] { HandleEvents(); }, Qt::QueuedConnection);
}

int TMpvPlayback::Position() const {
    return FWantedPosition ? *FWantedPosition : ToMs(FMpv->Number("time-pos"));
}

void TMpvPlayback::Seek(int positionMs) {
    if (!Info.Seekable)
        return;
    FWantedPosition = PositionWithin(Info, positionMs);
    if (!FRunningSeek)
        SendSeek();
}

void TMpvPlayback::SendSeek() {
    const QByteArray seconds = QByteArray::number(*FWantedPosition / MsPerSec, 'f', 3);
    if (FMpv->Command({"seek", seconds.constData(), "absolute+exact"}))
        FRunningSeek = FWantedPosition;
    else
        FWantedPosition.reset();
}

void TMpvPlayback::HandleEvents() {
    while (const mpv_event_id event = FMpv->NextEvent().event_id) {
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
    if (Playing && !FWantedPosition && FMpv->Flag("eof-reached") && FMpv->Text("loop-file") == "no") {
        SetPlaying(false);
        emit FEngine.OnEnd();
    }
}

/// `load` gives the file to mpv.
TMediaError OpenPlayback(TMediaEngine& engine, std::unique_ptr<TPlayback>& playback,
                         const std::function<bool(TMpv&)>& load, const QString& soundFile) {
    if (!soundFile.isEmpty() && !QFile(ResolvePath(soundFile)).open(QIODevice::WriteOnly))
        return meOutput;
    std::unique_ptr<TMpv> mpv = TMpv::Create(soundFile);
    if (!mpv)
        return meNoLibrary;
    auto opened = std::make_unique<TMpvPlayback>(engine, std::move(mpv));
    if (!opened->Load(load))
        return meUnreadable;
    playback = std::move(opened);
    return meNone;
}

} // namespace

QString MissingMediaLibraryText() {
    return "Videos und Klänge können nicht abgespielt werden, weil die Bibliothek libmpv nicht installiert ist.";
}

bool TMediaEngine::IsAvailable() {
    return MpvApi() != nullptr;
}

TMediaError TMediaEngine::Open(const QString& fileName, const QString& soundFile) {
    Close();
    return OpenPlayback(
        *this, FPlayback, [&](TMpv& mpv) { return mpv.Load(fileName); }, soundFile);
}

TMediaError TMediaEngine::Open(TMediaStream& stream, const QString& soundFile) {
    Close();
    const auto load = [&](TMpv& mpv) { return mpv.LoadAddress(AddStream(mpv, stream)); };
    return OpenPlayback(*this, FPlayback, load, soundFile);
}
