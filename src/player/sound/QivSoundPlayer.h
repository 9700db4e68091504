#pragma once

#include "player/sound/MPEGPlayer.h"

#include <memory>

enum TPlayerType { ptNone, ptMP3, ptWav };

/// Plays the background music, an MP3 or a WAV file.
class TQivSoundPlayer {
public:
    TQivSoundPlayer();

    /// Starts from the beginning. False without a sound device, and for a file that is missing, damaged or of another
    /// kind. Only a missing media library is reported.
    bool Play();
    void Stop();
    void TogglePlay();
    /// A WAV file counts as playing until Stop, also beyond its end.
    bool IsPlaying() const;

    TPlayerType PlayerType() const { return FPlayerType; }

    QString FileName;
    bool LOOP = false;

private:
    bool PlayMP3();
    bool PlayWav();
    void CreateMP3Player();

    const bool FHasSound;
    TPlayerType FPlayerType = ptNone;
    std::unique_ptr<TMPEGPlayer> FMP3Player;
    /// Exists from the start of a WAV file until Stop.
    std::unique_ptr<TMediaEngine> FWavPlayer;
};
