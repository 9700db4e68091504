#pragma once

#include "platform/SystemFacts.h"

enum TWinType { wtUnknown, wtWin32s, wtWin9x, wtWinNT };
enum TProcessorArchitecture { paUnknown, paAlpha, pax86, pax64, paIA64 };

/// Every release of Windows. TWindowsVersion is the coarse form that most code wants.
enum class TWindowsVersions {
    wvUnknown,
    wvWin95,
    wvWin95OSR2,
    wvWin95OSR21,
    wvWin95OSR25,
    wvWin98,
    wvWin98SE,
    wvWinME,
    wvWinNT31,
    wvWinNT35,
    wvWinNT351,
    wvWinNT4,
    wvWin2000,
    wvWinXP,
    wvWin2003,
    wvWinXP64,
    wvWin2003R2,
    wvWinVista,
    wvWinLonghorn,
    wvWinLHS,
    wvWinServer2008,
    wvWindows7,
    wvWinServer2008R2,
    wvWindows8,
    wvWindowsNewer,
};

enum TWinEdition {
    weUnknown,
    weWinXPHome,
    weWinXPHomeN,
    weWinXPHomeK,
    weWinXPHomeKN,
    weWinXPProfessional,
    weWinXPProfessionalN,
    weWinXPProfessionalK,
    weWinXPProfessionalKN,
    weWinXPStarter,
    weWinXPFLP,
    weWinXPEmbedded,
    weWin2000Prof,
    weWebEdition,
    weStandard,
    weStandard_V,
    weStandardCore,
    weStandardCore_V,
    weEnterprise,
    weEnterprise_V,
    weEnterpriseCore,
    weEnterpriseCore_V,
    weDataCenter,
    weDataCenter_V,
    weDataCenterCore,
    weDataCenterCore_V,
    weClusterEdition,
    weServerForSBE,
    weSBS,
    weSBSPremEdit,
    weEBSManagement,
    weEBSMessaging,
    weEBSSecurity,
    weHyperV,
    weStorageEnterprise,
    weStorageExpress,
    weStorageStandard,
    weStorageWorkgroup,
    weWin2003KN,
    weWinHomeServer,
    weWorkstation,
    weServerCore,
    weServer,
    weAdvancedServer,
    weWinXPMCE,
    weWinXPMCE2004,
    weWinXPMCE2005,
    weWinXPTabletPC,
    weWinXPTabletPC2005,
    weVistaUnlicensed,
    weVistaStarter,
    weVistaHomeBasic,
    weVistaHomeBasicN,
    weVistaHomePremium,
    weVistaBusiness,
    weVistaBusinessN,
    weVistaEnterprise,
    weVistaUltimate,
    weWindows7Starter,
    weWindows7HomeBasic,
    weWindows7HomeBasicN,
    weWindows7HomePremium,
    weWindows7Business,
    weWindows7BusinessN,
    weWindows7Enterprise,
    weWindows7Ultimate,
};

/// Which Windows this is, down to the edition and the pre-release build.
struct TWindowsVersionInfo {
    static constexpr quint8 UnknownVersion = 0xFF;
    static constexpr quint32 UnknownBuild = 0xFFFFFFFF;

    quint8 MajorVersion = UnknownVersion;
    quint8 MinorVersion = UnknownVersion;
    quint32 BuildNumber = UnknownBuild;
    quint32 BuildRevision = UnknownBuild;
    QString ServicePack;
    quint8 ServicePackMajor = UnknownVersion;
    quint8 ServicePackMinor = UnknownVersion;
    /// The full name, such as "Microsoft Windows XP Professional ".
    QString WindowsVersionsString;
    QString BuildLab;
    QString BuildLabEx;
    QString Codename;
    TWinType PlatformID = wtUnknown;
    TWindowsVersions WindowsVersion = TWindowsVersions::wvUnknown;
    TWinEdition WindowsEdition = weUnknown;
    TProcessorArchitecture ProcessorArchitecture = paUnknown;

    bool IsBeta = false;
    bool IsServer = false;
    bool IsWorkstation = false;
    bool IsWindows2008ServerCore = false;
    bool IsMediaCenterEdition = false;
    bool IsTabletPCEdition = false;
};

TWindowsVersionInfo DetectWindowsVersion(const TSystemFacts& facts = QuerySystemFacts());
