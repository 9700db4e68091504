#pragma once

#include <QString>

#include <optional>

// The system's own way of burning a disc. Nothing here throws.

/// False where the system has no burning wizard at all, whatever drives there are.
bool HasBurningWizard();

/// Nothing when the system knows no recorder.
std::optional<QString> GetRecorderDrive();

/// Opens the burning wizard on the staging folder, "%CDBURN_AREA%". Without a recorder it only returns false.
bool BurnWithWindows();
