#include "foundation/system/WindowsVersion.h"

#include "foundation/system/WindowsVersionInfo.h"
#include "foundation/text/Compose.h"

#include <algorithm>
#include <vector>

namespace {

struct TGeneration {
    const char* Identifier;
    const char* Label;
    std::vector<TWindowsVersions> Members;
};

/// In the order of TWindowsVersion.
const std::vector<TGeneration>& Generations() {
    using V = TWindowsVersions;
    static const std::vector<TGeneration> generations = {
        {"wvUnknown", "", {V::wvUnknown}},
        {"wvWin95", "95", {V::wvWin95}},
        {"wvWin95OSR2", "95b", {V::wvWin95OSR2, V::wvWin95OSR21, V::wvWin95OSR25}},
        {"wvWin98", "98", {V::wvWin98}},
        {"wvWin98SE", "98SE", {V::wvWin98SE}},
        {"wvWinME", "ME", {V::wvWinME}},
        {"wvWinNT3", "NT3", {V::wvWinNT31, V::wvWinNT35, V::wvWinNT351}},
        {"wvWinNT4", "NT4", {V::wvWinNT4}},
        {"wvWin2000", "2000", {V::wvWin2000}},
        {"wvWinXP", "XP", {V::wvWinXP, V::wvWinXP64}},
        {"wvWin2003", "2003", {V::wvWin2003, V::wvWin2003R2}},
        {"wvWinVista", "Vist", {V::wvWinVista, V::wvWinLonghorn, V::wvWinLHS}},
        {"wvWinServer2008", "2008", {V::wvWinServer2008, V::wvWinServer2008R2}},
        {"wvWindows7", "Win7", {V::wvWindows7}},
        {"wvWindows8", "Win8", {V::wvWindows8}},
        {"wvWindowsNewer", "Win8+", {V::wvWindowsNewer}},
    };
    return generations;
}

} // namespace

TWindowsVersion WindowsVersionOf(const TWindowsVersionInfo& info) {
    const auto generation = std::ranges::find_if(Generations(), [&](const TGeneration& row) {
        return std::ranges::count(row.Members, info.WindowsVersion) > 0;
    });
    return generation == Generations().end() ? wvUnknown : TWindowsVersion(generation - Generations().begin());
}

TWindowsVersion GetWindowsVersion() {
    return WindowsVersionOf(DetectWindowsVersion());
}

QString GetWindowsVersionName() {
    return DetectWindowsVersion().WindowsVersionsString;
}

QString WindowsVersionName(TWindowsVersion version) {
    return Generations()[version].Identifier;
}

QString WindowsVersionShortName(TWindowsVersion version, const QString& fallback) {
    return version == wvUnknown ? fallback : Generations()[version].Label;
}

QString WindowsRangeText(TWindowsVersion firstOS, TWindowsVersion lastOS) {
    if (firstOS == lastOS && firstOS != wvUnknown)
        return "nur " + WindowsVersionShortName(firstOS);
    return ConcatWithSeparator("-", WindowsVersionShortName(firstOS), WindowsVersionShortName(lastOS));
}
