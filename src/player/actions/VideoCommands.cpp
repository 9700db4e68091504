#include "player/actions/VideoCommands.h"

#include "menu/media/JixMediaPlayer.h"
#include "menu/objects/JixPanel.h"
#include "platform/Paths.h"
#include "player/ActionParams.h"
#include "player/OpenMenu.h"
#include "player/actions/Compressors.h"
#include "player/actions/LinkedControls.h"
#include "player/actions/ShellCommands.h"
#include "player/sound/QivSoundPlayer.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/WaitCursor.h"

#include <utility>

namespace {

TCompressors ReadInstalledCodecs() {
    const TWaitCursor hourglass;
    return {};
}

} // namespace

void VideoModeChanged(TJixMediaPlayer& player, const TModeReport& report) {
    EnableControls(player.CtrlsPause, report.PauseEnabled);
    EnableControls(player.CtrlsStop, report.StopEnabled);
    EnableControls(player.CtrlsStepForward + player.CtrlsStepBack, report.PlayEnabled || report.PauseEnabled);
}

void TVideoCommands::Play(const TActionParams& params) {
    TJixMediaPlayer* player = PlayerOf(params);
    if (!player)
        return;
    const QString file = ToNativePath(FMenu.MenuDir + params.P2);
    if (!FileExists(file)) {
        FMenu.ShowTranslatedError(Format(FMenu.TL.Value("NoVideoFile"), file));
        return;
    }
    OfferMissingCodecs();

    for (TJixMediaPlayer* other : std::as_const(FMenu.VideoPlayers))
        other->Stop();
    if (!SameText(Trim(params.P3), u"Nein"))
        FMusic.Stop();
    try {
        player->OpenFile(file, {.StartPlaying = true, .ShowFirstFrame = true});
    } catch (const Exception& error) {
        FMenu.ShowTranslatedError(Format(TrimRight(FMenu.TL.Value("VideoPlayError")), file) + u' ' + error.Message());
    }
}

void TVideoCommands::Pause(const TActionParams& params) {
    if (TJixMediaPlayer* player = PlayerOf(params))
        player->Pause();
}

void TVideoCommands::Stop(const TActionParams& params) {
    if (TJixMediaPlayer* player = PlayerOf(params))
        player->Stop();
}

void TVideoCommands::BeginStepping(TJixCommand direction, const TActionParams& params) {
    if (TJixMediaPlayer* player = PlayerOf(params))
        direction == coVideoStepForward ? player->StepAutoForwardBegin() : player->StepAutoBackBegin();
}

void TVideoCommands::EndStepping(const TActionParams& params) {
    if (TJixMediaPlayer* player = PlayerOf(params))
        player->StepAutoEnd();
}

TJixMediaPlayer* TVideoCommands::PlayerOf(const TActionParams& params) {
    auto* panel = FMenu.FindObject<TJixPanel>(params.P1);
    if (!panel)
        return nullptr;
    // A panel that only a menu entry or a field names has got no player yet.
    if (!panel->GetMediaPlayer())
        FMenu.VideoPlayers.append(panel->CreateMediaPlayer(FMenu.Options.cbUseDirectXVideoPlayer, {}));
    return panel->GetMediaPlayer();
}

void TVideoCommands::OfferMissingCodecs() {
    if (std::exchange(FCodecsChecked, true) || FMenu.Options.lvCodec.isEmpty())
        return;
    const TCompressors installed = ReadInstalledCodecs();
    const auto isInstalled = [&](const QString& code) { return installed.IndexOf(StringToFourCC(code)) >= 0; };
    for (const QStringList& row : std::as_const(FMenu.Options.lvCodec)) {
        const QString code = row.value(0).toUpper();
        if (isInstalled(code) || isInstalled(code.toLower()))
            continue;
        if (FMenu.AskTranslated(Format(FMenu.TL.Value("InstallCodec"), code)))
            RunInstaller(FMenu, row.value(1));
    }
}
