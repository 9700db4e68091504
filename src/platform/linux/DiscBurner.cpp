#include "platform/DiscBurner.h"

// Linux has no burning wizard of its own, so it knows no recorder. Discs are burnt with the author's program.

bool HasBurningWizard() {
    return false;
}

std::optional<QString> GetRecorderDrive() {
    return std::nullopt;
}

bool BurnWithWindows() {
    return false;
}
