#include "player/sound/MPEGPlayer.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr int BytesPerKilobit = 1000 / 8;

QString ErrorText(TMPEGError::TCode code) {
    static constexpr std::array texts = {"MPEG DLL nicht geladen",
                                         "Interner Decoder Fehler",
                                         "Ungültiger Modus",
                                         "Eingangs-Stream Fehler",
                                         "Eingangs-Stream kann nicht durchsucht werden",
                                         "Fehler im Ausgabegerät"};
    return code == TMPEGError::NoStream ? "Nicht spezifizierter Stream kann nicht abgespielt werden" : texts.at(code);
}

/// The thread priorities of Windows, by TPlayPriority.
constexpr std::array ThreadPriorities = {-15, -2, -1, 0, 1, 2, 15};

/// 0 for none.
int CodeOf(TMediaError error) {
    if (error == meNone)
        return 0;
    if (error == meUnreadable)
        return TMPEGError::InputFailed;
    return error == meOutput ? TMPEGError::OutputFailed : TMPEGError::DecoderFailed;
}

/// A player's stream events as the media engine reads them. An event that is not assigned gives its own answer,
/// which fails wherever there is one to give.
class TEventStream final : public TMediaStream {
public:
    explicit TEventStream(const TMPEGPlayer& player) : FPlayer(player) {}

    void Open(bool& seekable) override {
        bool nonSeekable = false;
        FContext = nullptr;
        if (FPlayer.OnOpenStream)
            FPlayer.OnOpenStream(nonSeekable, FContext);
        seekable = !nonSeekable;
    }

    void Close() override {
        if (FPlayer.OnCloseStream)
            FPlayer.OnCloseStream(FContext);
    }

    qint64 Read(char* buffer, qint64 size) override {
        const int wanted = int(std::min<qint64>(size, INT_MAX));
        int read = 0;
        bool result = false;
        if (FPlayer.OnReadStream)
            FPlayer.OnReadStream(FContext, buffer, wanted, read, result);
        return result ? std::clamp(read, 0, wanted) : -1;
    }

    bool Seek(qint64 position) override {
        int result = -1;
        if (FPlayer.OnSeekStream && position <= INT_MAX)
            FPlayer.OnSeekStream(FContext, int(position), SeekFromStart, result);
        return result >= 0 && result == position;
    }

    bool Rewind() override {
        bool result = false;
        if (FPlayer.OnRestartStream)
            FPlayer.OnRestartStream(FContext, result);
        return result;
    }

    qint64 Size() override {
        int result = -1;
        if (FPlayer.OnGetStreamSize)
            FPlayer.OnGetStreamSize(FContext, result);
        return result;
    }

private:
    const TMPEGPlayer& FPlayer;
    void* FContext = nullptr;
};

} // namespace

TMPEGError::TMPEGError(TCode code) : Exception(ErrorText(code)), Code(code) {}

TMPEGPlayer::TMPEGPlayer(QObject* parent) : QObject(parent), FStream(std::make_unique<TEventStream>(*this)) {
    connect(&FTimer, &QTimer::timeout, this, &TMPEGPlayer::PosTimerTick);
}

// The engine closes the stream through the events, which must still be there.
TMPEGPlayer::~TMPEGPlayer() {
    FEngine.reset();
}

void TMPEGPlayer::Check(TMediaError error) {
    FLastError = CodeOf(error);
    if (FLastError > 0)
        throw TMPEGError(TMPEGError::TCode(FLastError));
}

void TMPEGPlayer::Init() {
    if (!TMediaEngine::IsAvailable())
        throw TMPEGError("MPEG DLL kann nicht geladen werden");
    Deinit();
    FEngine = std::make_unique<TMediaEngine>();
    connect(FEngine.get(), &TMediaEngine::OnEnd, this, [this] { FPlayEnded = FEnded = true; });
    connect(FEngine.get(), &TMediaEngine::OnError, this, [this] {
        Close();
        FLastError = TMPEGError::DecoderFailed;
    });
    FLastError = 0;
}

void TMPEGPlayer::Deinit() {
    if (IsLoaded())
        Close();
    FEngine.reset();
}

TMediaEngine& TMPEGPlayer::Engine() const {
    if (!IsLoaded())
        throw TMPEGError(TMPEGError::NotLoaded);
    return *FEngine;
}

void TMPEGPlayer::Open() {
    Close();
    if (!FromStream && FStreamName.isEmpty())
        throw TMPEGError(TMPEGError::NoStream);
    const QString output = FOutputDevice == pcmfile ? OutFilename : QString();
    Check(FromStream ? Engine().Open(*FStream, output) : Engine().Open(FStreamName, output));
    FPlayedXTimes = 1;
    if (AutoPlay)
        Play();
}

void TMPEGPlayer::Play() {
    if (!Engine().IsOpen())
        Open();
    if (FPaused)
        PauseResume(false);
    else if (!FPlaying)
        Start();
}

void TMPEGPlayer::Restart() {
    if (!Engine().IsOpen())
        throw TMPEGError(TMPEGError::InvalidMode);
    Start();
}

void TMPEGPlayer::Start() {
    if (FPlayedXTimes > 1 || StartPos > 0)
        SeekTo(StartPos);
    Engine().Play();
    FLastError = 0;
    FPlaying = true;
    FPaused = FPlayEnded = FEnded = false;
    ++FPlayedXTimes;
    if (UseTimer && TimerFreq() > 0) {
        FTimer.start();
        emit OnPosUpdate(QueryPosition(), QueryLength());
    }
}

void TMPEGPlayer::PauseResume(bool pause) {
    TMediaEngine& engine = Engine();
    const bool running = FPlaying && !FPlayEnded;
    FPaused = running && pause;
    if (running)
        pause ? engine.Pause() : engine.Play();
    else if (pause)
        throw TMPEGError(TMPEGError::InvalidMode);
}

void TMPEGPlayer::Stop() {
    if (FPlaying)
        Engine().Pause();
    // Also between the end and the timer's next tick, which would otherwise start a loop again.
    FPlaying = FPaused = false;
    FTimer.stop();
}

void TMPEGPlayer::Close() {
    Engine().Close();
    FTimer.stop();
    FPlaying = FPaused = FPlayEnded = FEnded = false;
    FPlayedXTimes = 0;
}

void TMPEGPlayer::SeekTo(int position) {
    if (!Engine().IsOpen())
        throw TMPEGError(TMPEGError::InvalidMode);
    if (!Engine().Info().Seekable) {
        FLastError = TMPEGError::NotSeekable;
        throw TMPEGError(TMPEGError::NotSeekable);
    }
    FLastError = 0;
    Engine().Seek(position);
}

bool TMPEGPlayer::CheckPlayEnd() {
    if (!FPlayEnded)
        return false;
    Stop();
    return ResetPlayerMode() == pmEnded;
}

TPlayerMode TMPEGPlayer::QueryPlayerMode() const {
    if (!Engine().IsOpen())
        return pmClosed;
    if (FEnded)
        return pmEnded;
    if (FPaused)
        return pmPaused;
    return FPlaying ? pmPlaying : pmStopped;
}

TPlayerMode TMPEGPlayer::ResetPlayerMode() {
    const TPlayerMode mode = QueryPlayerMode();
    FEnded = false;
    return mode;
}

TPlayPriority TMPEGPlayer::PlayerPriority() const {
    const auto found = std::ranges::find(ThreadPriorities, FPriority);
    return found == ThreadPriorities.end() ? TPlayPriority::Normal : TPlayPriority(found - ThreadPriorities.begin());
}

void TMPEGPlayer::SetPlayerPriority(TPlayPriority priority) {
    FPriority = size_t(priority) < ThreadPriorities.size() ? ThreadPriorities.at(size_t(priority)) : 0;
}

int TMPEGPlayer::QueryBitrate() const {
    return Engine().Info().BytesPerSec / BytesPerKilobit;
}

void TMPEGPlayer::SetStreamName(const QString& fileName) {
    if (IsLoaded())
        Close();
    FStreamName = fileName;
}

void TMPEGPlayer::SetTimerFreq(int interval) {
    FTimer.setInterval(interval);
    if (interval == 0) {
        UseTimer = false;
        FTimer.stop();
    }
}

void TMPEGPlayer::PosTimerTick() {
    const int position = QueryPosition();
    const int length = QueryLength();
    if (EndPos > 0 && position >= EndPos)
        FPlayEnded = FEnded = true;
    emit OnPosUpdate(position > length ? 0 : position, length);
    if (CheckPlayEnd())
        emit OnPlayEnd();
}
