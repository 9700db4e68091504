#pragma once

#include "toolkit/text/FormatSettings.h"

/// `settings` with dates as 31.12.2024, and with number separators that differ from each other.
TFormatSettings WithFixedFormats(TFormatSettings settings);

/// Applies that to the whole process, so that one machine reads what another wrote. Call it first thing at start-up.
void FixFormatSettings();
