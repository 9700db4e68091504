#pragma once

#include <QMetaType>

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

/// A player's mode, and which of its commands make sense in it.
struct TModeReport {
    TMPModes Mode = mpNotReady;
    bool PlayEnabled = false;
    bool PauseEnabled = false;
    bool StopEnabled = false;

    static constexpr TModeReport Of(TMPModes mode) {
        const bool running = mode == mpPlaying || mode == mpPaused;
        return {mode, mode == mpStopped || mode == mpOpen || mode == mpPaused, running, running};
    }

    bool operator==(const TModeReport&) const = default;
};
Q_DECLARE_METATYPE(TModeReport)
