#include "platform/VideoCodecs.h"

#include "platform/windows/Win32.h"

#include <mmsystem.h>
#include <vfw.h>

#include <algorithm>

namespace {

constexpr DWORD AnyType = 0;

/// The list knows only codes and file names; the rest has to come from the driver.
void AskDriver(ICINFO& info) {
    if (const HIC driver = ICOpen(info.fccType, info.fccHandler, ICMODE_QUERY)) {
        ICGetInfo(driver, &info, sizeof info);
        ICClose(driver);
    }
}

template <size_t Size>
QString TextOf(const wchar_t (&field)[Size]) {
    return QString::fromWCharArray(field, qsizetype(wcsnlen(field, Size)));
}

} // namespace

QList<TVideoCodec> InstalledVideoCodecs() {
    QList<TVideoCodec> codecs;
    for (DWORD index = 0;; ++index) {
        ICINFO info{.dwSize = sizeof info};
        if (!ICInfo(AnyType, index, &info))
            return codecs;
        AskDriver(info);
        if (std::ranges::count(codecs, info.fccHandler, &TVideoCodec::FourCC) == 0)
            codecs.append({info.fccType, info.fccHandler, TextOf(info.szName), TextOf(info.szDescription),
                           TextOf(info.szDriver)});
    }
}
