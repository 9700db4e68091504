#include "foundation/settings/AutorunPolicy.h"

#include "platform/Registry.h"
#include "toolkit/Exception.h"
#include "toolkit/io/ByteReader.h"
#include "toolkit/text/Text.h"
#include "toolkit/ui/MessageDlg.h"

namespace {

const QString ValueName = "NoDriveTypeAutoRun";

/// What Windows assumes without a policy.
constexpr qint32 DefaultMask = 0x95;

TRegistryKey PolicyKey() {
    return {rrCurrentUser, R"(Software\Microsoft\Windows\CurrentVersion\Policies\Explorer)"};
}

/// The mask is stored as a number or as its four bytes.
std::optional<qint32> MaskOf(const TRegistryValue& value) {
    if (const auto* bytes = std::get_if<QByteArray>(&value))
        return TByteReader(bytes->leftJustified(sizeof(qint32), '\0')).Read<qint32>();
    const auto* number = std::get_if<qint32>(&value);
    return number ? std::optional(*number) : std::nullopt;
}

/// Keeps the form in which the mask is stored, and leaves a value of another form alone.
bool WritePolicy(TDriveType driveType, bool enable) {
    const TRegistryValue stored = PolicyKey().Read(ValueName).value_or(DefaultMask);
    const std::optional<qint32> old = MaskOf(stored);
    if (!old)
        return true;
    const qint32 mask = enable ? *old & ~(1 << driveType) : *old | 1 << driveType;
    if (std::holds_alternative<qint32>(stored))
        return PolicyKey().Write(ValueName, mask);
    QByteArray bytes;
    AppendLittleEndian(bytes, mask);
    return PolicyKey().Write(ValueName, bytes);
}

void ShowResult(bool enable, bool succeeded) {
    const QString verb = enable ? "aktiviert" : "deaktiviert";
    if (succeeded) {
        ShowInfo("Autorun erfolgreich " + verb + "." + CRLF + CRLF +
                 "Eventuell muss Windows neu gestartet werden damit die Änderungen wirksam werden.");
    } else {
        ShowError("Autorun konnte nicht " + verb + " werden. Eventuell besitzen Sie keine Administrator-Rechte.");
    }
}

} // namespace

bool IsAutorunEnabled(TDriveType driveType) {
    return (MaskOf(PolicyKey().Read(ValueName).value_or(0)).value_or(0) & 1 << driveType) == 0;
}

bool SetAutorunEnabled(TDriveType driveType, bool enable, bool showResult) {
    const bool refused = PolicyKey().Create() && !WritePolicy(driveType, enable);
    const bool succeeded = IsAutorunEnabled(driveType) == enable;
    if (showResult)
        ShowResult(enable, succeeded);
    if (refused)
        throw EInOutError("Der Wert \"" + ValueName + "\" konnte nicht geschrieben werden.");
    return succeeded;
}

int RegReadIntegerDef(const TRegistryKey& key, const QString& valueName, int fallback) {
    const TRegistryValue value = key.Read(valueName).value_or(fallback);
    const auto* number = std::get_if<qint32>(&value);
    return number ? *number : fallback;
}
