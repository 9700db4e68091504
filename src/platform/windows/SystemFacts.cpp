#include "platform/SystemFacts.h"

#include "platform/Registry.h"
#include "platform/windows/Win32.h"

namespace {

QVariant MachineValue(const QString& key, const QString& name) {
    const std::optional<TRegistryValue> value = TRegistryKey(rrLocalMachine, key).Read(name);
    return value ? QVariant::fromStdVariant(*value) : QVariant();
}

std::optional<quint32> ProductInfo(const OSVERSIONINFOEXW& version) {
    DWORD product = 0;
    const bool known = GetProductInfo(version.dwMajorVersion, version.dwMinorVersion, version.wServicePackMajor,
                                      version.wServicePackMinor, &product);
    return known ? std::optional<quint32>(product) : std::nullopt;
}

} // namespace

TSystemFacts QuerySystemFacts() {
    // The answer is true as far as the program's manifest names the version.
    OSVERSIONINFOEXW version = {sizeof version};
    const bool known = GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
    SYSTEM_INFO system = {};
    GetNativeSystemInfo(&system);

    return {.VersionKnown = known,
            .Extended = known,
            .Major = quint8(version.dwMajorVersion),
            .Minor = quint8(version.dwMinorVersion),
            .Build = version.dwBuildNumber,
            .ServicePack = QString::fromWCharArray(version.szCSDVersion),
            .ServicePackMajor = quint8(version.wServicePackMajor),
            .ServicePackMinor = quint8(version.wServicePackMinor),
            .ProductType = version.wProductType,
            .SuiteMask = version.wSuiteMask,
            .Architecture = system.wProcessorArchitecture,
            .ProductInfo = ProductInfo(version),
            .MediaCenter = GetSystemMetrics(SM_MEDIACENTER) != 0,
            .TabletPC = GetSystemMetrics(SM_TABLETPC) != 0,
            .Starter = GetSystemMetrics(SM_STARTER) != 0,
            .ServerR2 = GetSystemMetrics(SM_SERVERR2) != 0,
            .MachineValue = MachineValue,
            .MachineKeyExists = [](const QString& key) { return TRegistryKey(rrLocalMachine, key).Exists(); }};
}
