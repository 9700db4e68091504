#pragma once

#include "foundation/system/WindowsVersion.h"

/// The first and the last Windows that come with a font. LastOS is wvUnknown for one that is still shipped.
struct TFontVersions {
    TWindowsVersion FirstOS = wvUnknown;
    TWindowsVersion LastOS = wvUnknown;
};

TFontVersions GetFontWindowsVersions(const QString& fontName);
