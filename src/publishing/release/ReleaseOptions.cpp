#include "publishing/release/ReleaseOptions.h"

#include "foundation/settings/CustomIniFile.h"

namespace {

constexpr char Section[] = "CreateRelease";

} // namespace

TReleaseOptions TReleaseOptions::Read(const TCustomIniFile& ini) {
    TReleaseOptions options;
    for (const TReleaseSwitch& option : ReleaseSwitches)
        options.*option.Member = ini.ReadBool(Section, option.Name, options.*option.Member);
    options.eLngCode = ini.ReadString(Section, "eLngCode");
    options.rgSave = ini.ReadInteger(Section, "rgSave", svAsk) == svAutomatic ? svAutomatic : svAsk;
    return options;
}

void TReleaseOptions::Write(TCustomIniFile& ini) const {
    for (const TReleaseSwitch& option : ReleaseSwitches)
        ini.WriteBool(Section, option.Name, this->*option.Member);
    ini.WriteString(Section, "eLngCode", eLngCode);
    ini.WriteInteger(Section, "rgSave", rgSave);
}
