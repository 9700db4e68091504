#include "platform/DiscBurner.h"

#include "platform/windows/Win32.h"

#include <shlobj.h>
#include <wrl/client.h>

namespace {

using TBurner = Microsoft::WRL::ComPtr<ICDBurn>;

/// Null without a recorder.
TBurner FindBurner() {
    TBurner burner;
    BOOL hasRecorder = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_CDBurn, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&burner))))
        burner->HasRecordableDrive(&hasRecorder);
    return hasRecorder ? burner : nullptr;
}

} // namespace

bool HasBurningWizard() {
    return true;
}

std::optional<QString> GetRecorderDrive() {
    const TComScope com;
    const TBurner burner = FindBurner();
    wchar_t drive[8] = {};
    if (!burner || FAILED(burner->GetRecorderDriveLetter(drive, std::size(drive))))
        return std::nullopt;
    return QString::fromWCharArray(drive);
}

bool BurnWithWindows() {
    const TComScope com;
    const TBurner burner = FindBurner();
    if (!burner)
        return false;
    burner->Burn(nullptr);
    return true;
}
