#include "player/sound/QivSoundPlayer.h"

#include "platform/Sound.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

constexpr int EndPollMs = 100;

} // namespace

TQivSoundPlayer::TQivSoundPlayer() : FHasSound(HasSoundDevice()) {}

bool TQivSoundPlayer::Play() {
    Stop();
    FPlayerType = ptNone;
    if (!FHasSound || !FileExists(FileName))
        return false;

    const QString extension = ExtractFileExt(FileName);
    if (SameText(extension, u".mp3") && PlayMP3())
        FPlayerType = ptMP3;
    else if (SameText(extension, u".wav") && PlayWav())
        FPlayerType = ptWav;
    return FPlayerType != ptNone;
}

bool TQivSoundPlayer::PlayMP3() {
    try {
        if (!FMP3Player)
            CreateMP3Player();
        FMP3Player->SetStreamName(FileName);
        FMP3Player->Play();
        return true;
    } catch (const TMPEGError& error) {
        FMP3Player.reset();
        if (error.Code == TMPEGError::NotLoaded)
            ShowError(error.Message());
        return false;
    }
}

void TQivSoundPlayer::CreateMP3Player() {
    FMP3Player = std::make_unique<TMPEGPlayer>();
    FMP3Player->SetTimerFreq(EndPollMs);
    FMP3Player->UseTimer = true;
    QObject::connect(FMP3Player.get(), &TMPEGPlayer::OnPlayEnd, FMP3Player.get(), [this] {
        if (LOOP)
            FMP3Player->Restart();
    });
    FMP3Player->Init();
}

bool TQivSoundPlayer::PlayWav() {
    auto player = std::make_unique<TMediaEngine>();
    if (player->Open(FileName) != meNone)
        return false;
    player->SetLoop(LOOP);
    player->Play();
    FWavPlayer = std::move(player);
    return true;
}

void TQivSoundPlayer::Stop() {
    if (FMP3Player)
        FMP3Player->Stop();
    FWavPlayer.reset();
}

void TQivSoundPlayer::TogglePlay() {
    if (IsPlaying())
        Stop();
    else
        Play();
}

bool TQivSoundPlayer::IsPlaying() const {
    return FPlayerType == ptMP3 ? FMP3Player->Playing() && !FMP3Player->Paused() : FWavPlayer != nullptr;
}
