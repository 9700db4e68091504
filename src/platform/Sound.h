#pragma once

#include <QString>

#include <memory>

/// The environment variable LUMID_SOUND_OUTPUT replaces the sound device, for tests and machines without one:
/// "none" plays silently, anything else names a WAV file that receives the sound.
inline QString SoundOutputOverride() {
    return qEnvironmentVariable("LUMID_SOUND_OUTPUT");
}

/// Cheap: it does not load the media library.
bool HasSoundDevice();

/// A short sound that plays in the background, such as a button's. It costs nothing while it is silent.
class TSoundEffect {
public:
    TSoundEffect();
    ~TSoundEffect();

    /// Returns at once and cuts off the sound before. A file that cannot be played stays silent.
    void Play(const QString& fileName);
    void Stop();
    bool IsPlaying() const;

private:
    class TVoice;
    std::unique_ptr<TVoice> FVoice;
};
