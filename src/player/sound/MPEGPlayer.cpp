#include "player/sound/MPEGPlayer.h"

#include <QFile>

#include <array>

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

void Check(TMediaError error) {
    if (error == meUnreadable)
        throw TMPEGError(TMPEGError::InputFailed);
    if (error != meNone)
        throw TMPEGError(error == meOutput ? TMPEGError::OutputFailed : TMPEGError::DecoderFailed);
}

} // namespace

TMPEGError::TMPEGError(TCode code) : Exception(ErrorText(code)), Code(code) {}

TMPEGPlayer::TMPEGPlayer(QObject* parent) : QObject(parent) {
    connect(&FTimer, &QTimer::timeout, this, &TMPEGPlayer::PosTimerTick);
}

void TMPEGPlayer::Init() {
    if (!TMediaEngine::IsAvailable())
        throw TMPEGError("MPEG DLL kann nicht geladen werden");
    Deinit();
    FEngine = std::make_unique<TMediaEngine>();
    connect(FEngine.get(), &TMediaEngine::OnEnd, this, [this] { FPlayEnded = true; });
    connect(FEngine.get(), &TMediaEngine::OnError, this, &TMPEGPlayer::Close);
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
    Check(Engine().Open(FromStream ? SpoolStream() : FStreamName, FOutputDevice == pcmfile ? OutFilename : QString()));
    FPlayedXTimes = 1;
    if (AutoPlay)
        Play();
}

QString TMPEGPlayer::SpoolStream() {
    // A QTemporaryFile stays open for writing, and Windows plays no such file.
    FSpool = std::make_unique<QTemporaryDir>();
    QFile file(FSpool->filePath("stream.mp3"));
    if (!FSpool->isValid() || !file.open(QIODevice::WriteOnly) || file.write(FromStream->readAll()) < 0 ||
        !file.flush())
        throw TMPEGError(TMPEGError::InputFailed);
    return file.fileName();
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
    FPlaying = true;
    FPaused = FPlayEnded = false;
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
    FSpool.reset();
    FTimer.stop();
    FPlaying = FPaused = FPlayEnded = false;
    FPlayedXTimes = 0;
}

void TMPEGPlayer::SeekTo(int position) {
    if (!Engine().Info().Seekable)
        throw TMPEGError(Engine().IsOpen() ? TMPEGError::NotSeekable : TMPEGError::InvalidMode);
    Engine().Seek(position);
}

bool TMPEGPlayer::CheckPlayEnd() {
    if (FPlayEnded)
        Stop();
    return FPlayEnded;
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
    FPlayEnded = FPlayEnded || (EndPos > 0 && position >= EndPos);
    emit OnPosUpdate(position > length ? 0 : position, length);
    if (CheckPlayEnd())
        emit OnPlayEnd();
}
