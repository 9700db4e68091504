#pragma once

#include "menu/media/MediaModes.h"
#include "menu/model/JixInfo.h"

class TJixMediaPlayer;
class TOpenMenu;
class TQivSoundPlayer;
struct TActionParams;

/// Enables the objects that are bound to the player as far as its mode allows. Those that play stay as they are.
void VideoModeChanged(TJixMediaPlayer& player, const TModeReport& report);

/// The commands for the video of a panel, which their first parameter names. Without such a panel they do nothing.
class TVideoCommands {
public:
    TVideoCommands(TOpenMenu& menu, TQivSoundPlayer& music) : FMenu(menu), FMusic(music) {}

    void Play(const TActionParams& params);
    void Pause(const TActionParams& params);
    void Stop(const TActionParams& params);

    /// The video winds from the press of the mouse button until its release.
    void BeginStepping(TJixCommand direction, const TActionParams& params);
    void EndStepping(const TActionParams& params);

private:
    TJixMediaPlayer* PlayerOf(const TActionParams& params);
    void OfferMissingCodecs();

    TOpenMenu& FMenu;
    TQivSoundPlayer& FMusic;
    bool FCodecsChecked = false;
};
