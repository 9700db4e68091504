#include "platform/Sound.h"

#include "platform/MediaEngine.h"
#include "platform/Paths.h"
#include "platform/windows/Win32.h"

#include <QTimer>
#include <mmsystem.h>

namespace {

constexpr int EndPollMs = 200;

template <typename Parameters>
bool Send(MCIDEVICEID device, UINT command, DWORD flags, Parameters&& parameters) {
    return mciSendCommandW(device, command, flags, reinterpret_cast<DWORD_PTR>(&parameters)) == 0;
}

} // namespace

bool HasSoundDevice() {
    return !SoundOutputOverride().isEmpty() || waveOutGetNumDevs() > 0;
}

/// The player of one sound. MCI starts a wave file soonest; the media engine takes what MCI refuses, such as other
/// formats and long paths.
class TSoundEffect::TVoice {
public:
    ~TVoice() { CloseDevice(); }

    bool Start(const QString& path) {
        if (SoundOutputOverride().isEmpty() && StartDevice(path))
            return true;
        CloseDevice();
        if (FEngine.Open(path) == meNone)
            FEngine.Play();
        return FEngine.IsPlaying();
    }

    bool IsPlaying() const {
        if (!FDevice)
            return FEngine.IsPlaying();
        MCI_STATUS_PARMS status{.dwItem = MCI_STATUS_MODE};
        return Send(FDevice, MCI_STATUS, MCI_STATUS_ITEM, status) && status.dwReturn == MCI_MODE_PLAY;
    }

    QTimer EndPoll;

private:
    bool StartDevice(const QString& path) {
        MCI_OPEN_PARMSW open{.lpstrDeviceType = L"waveaudio", .lpstrElementName = Wide(path)};
        if (!Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, open))
            return false;
        FDevice = open.wDeviceID;
        return Send(FDevice, MCI_PLAY, 0, MCI_PLAY_PARMS{});
    }

    void CloseDevice() {
        if (FDevice)
            Send(std::exchange(FDevice, 0), MCI_CLOSE, MCI_WAIT, MCI_GENERIC_PARMS{});
    }

    MCIDEVICEID FDevice = 0;
    TMediaEngine FEngine;
};

TSoundEffect::TSoundEffect() = default;

TSoundEffect::~TSoundEffect() = default;

void TSoundEffect::Play(const QString& fileName) {
    Stop();
    auto voice = std::make_unique<TVoice>();
    if (!HasSoundDevice() || !voice->Start(ResolvePath(fileName)))
        return;
    FVoice = std::move(voice);
    FVoice->EndPoll.callOnTimeout([this] {
        if (!FVoice->IsPlaying())
            Stop();
    });
    FVoice->EndPoll.start(EndPollMs);
}

void TSoundEffect::Stop() {
    FVoice.reset();
}

bool TSoundEffect::IsPlaying() const {
    return FVoice != nullptr;
}
