#include "project/ProgramOptions.h"

#include "foundation/settings/CustomIniFile.h"

#include <algorithm>

TProgramOptions TProgramOptions::Read(const TCustomIniFile& ini) {
    return {
        .eCDInfo1 = ini.ReadString("Vorgaben", "Info1"),
        .eCDInfo2 = ini.ReadString("Vorgaben", "Info2"),
        .cbVirtLwAutoCreate = ini.ReadBool("", "cbVirtLwAutoCreate", false),
        .rgAutoSetAssoProps =
            TAutoSetAssoProps(std::clamp<int>(ini.ReadInteger("", "rgAutoSetAssoProps", aspAsk), aspAsk, aspNever)),
        .cbOpenLastOpened = ini.ReadBool("", "cbOpenLastOpened", false),
    };
}

void TProgramOptions::Write(TCustomIniFile& ini) const {
    ini.WriteString("Vorgaben", "Info1", eCDInfo1);
    ini.WriteString("Vorgaben", "Info2", eCDInfo2);
    ini.WriteBool("", "cbVirtLwAutoCreate", cbVirtLwAutoCreate);
    ini.WriteInteger("", "rgAutoSetAssoProps", rgAutoSetAssoProps);
    ini.WriteBool("", "cbOpenLastOpened", cbOpenLastOpened);
}
