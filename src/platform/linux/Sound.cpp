#include "platform/Sound.h"

#include "platform/linux/Mpv.h"

#include <QDir>

bool HasSoundDevice() {
    if (!SoundOutputOverride().isEmpty() || !qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool hasServer = QFile::exists(runtimeDir + "/pulse/native") || QFile::exists(runtimeDir + "/pipewire-0");
    return hasServer || !QDir("/dev/snd").entryList({"pcm*p"}, QDir::System).isEmpty();
}

/// The player of one sound; it is given up at the sound's end.
class TSoundEffect::TVoice {
public:
    std::unique_ptr<TMpv> Mpv = TMpv::Create();

    bool HasEnded() const {
        while (const mpv_event_id event = Mpv->NextEvent().event_id) {
            if (event == MPV_EVENT_END_FILE)
                return true;
        }
        return false;
    }
};

TSoundEffect::TSoundEffect() = default;

TSoundEffect::~TSoundEffect() = default;

void TSoundEffect::Play(const QString& fileName) {
    Stop();
    if (!HasSoundDevice())
        return;
    auto voice = std::make_unique<TVoice>();
    if (!voice->Mpv)
        return;
    voice->Mpv->Set("vid", "no");
    if (!voice->Mpv->Load(fileName))
        return;
    FVoice = std::move(voice);
    FVoice->Mpv->NotifyOfEvents([this] {
        if (FVoice->HasEnded())
            Stop();
    });
}

void TSoundEffect::Stop() {
    FVoice.reset();
}

bool TSoundEffect::IsPlaying() const {
    return FVoice != nullptr;
}
