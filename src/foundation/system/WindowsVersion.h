#pragma once

#include <QString>

struct TWindowsVersionInfo;

/// The generations of Windows, as far as the programs tell them apart. Any other system counts as the newest.
enum TWindowsVersion {
    wvUnknown,
    wvWin95,
    wvWin95OSR2,
    wvWin98,
    wvWin98SE,
    wvWinME,
    wvWinNT3,
    wvWinNT4,
    wvWin2000,
    wvWinXP,
    wvWin2003,
    wvWinVista,
    wvWinServer2008,
    wvWindows7,
    wvWindows8,
    wvWindowsNewer,
};

TWindowsVersion WindowsVersionOf(const TWindowsVersionInfo& info);

/// The running system, and its full name.
TWindowsVersion GetWindowsVersion();
QString GetWindowsVersionName();

/// The identifier, "wvWinXP", and the label for lists, "XP".
QString WindowsVersionName(TWindowsVersion version);
QString WindowsVersionShortName(TWindowsVersion version, const QString& fallback = {});

/// "98-XP", "nur 2000", or just the end that is known.
QString WindowsRangeText(TWindowsVersion firstOS, TWindowsVersion lastOS);
