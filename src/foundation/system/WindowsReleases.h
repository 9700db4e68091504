#pragma once

#include "foundation/system/WindowsVersionInfo.h"

// The editions and pre-release builds that DetectWindowsVersion knows by name.

/// A desktop edition of Vista and Windows 7.
struct TWorkstationEdition {
    quint32 ProductInfo;
    const char* Text;
    TWinEdition Vista;
    TWinEdition Seven;
};

inline constexpr TWorkstationEdition WorkstationEditions[] = {
    {1, "Ultimate Edition ", weVistaUltimate, weWindows7Ultimate},
    {2, "Home Basic Edition ", weVistaHomeBasic, weWindows7HomeBasic},
    {3, "Home Premium Edition ", weVistaHomePremium, weWindows7HomePremium},
    {4, "Enterprise Edition ", weVistaEnterprise, weWindows7Enterprise},
    {5, "Home Basic N Edition ", weVistaHomeBasicN, weWindows7HomeBasicN},
    {6, "Business Edition ", weVistaBusiness, weWindows7Business},
    {11, "Starter Edition ", weVistaStarter, weWindows7Starter},
    {16, "Business N Edition ", weVistaBusinessN, weWindows7BusinessN},
    {0xABCDABCD, "Unlizenzierte Edition! ", weVistaUnlicensed, weVistaUnlicensed},
};

/// An edition of Server 2008.
struct TServerEdition {
    quint32 ProductInfo;
    const char* Text;
    TWinEdition Edition;
    bool IsCore = false;
    /// Replaces the whole name: always when there is no Text, else from the build on that was called "2008".
    const char* OwnName = nullptr;
};

inline constexpr TServerEdition ServerEditions[] = {
    {7, "Standard Edition ", weStandard},
    {8, "Datacenter Edition ", weDataCenter},
    {9, "Small Business Server ", weSBS},
    {10, "Enterprise Edition ", weEnterprise},
    {12, "Core Datacenter Edition ", weDataCenterCore, true},
    {13, "Core Standard Edition ", weStandardCore, true},
    {14, "Core Enterprise Edition ", weEnterpriseCore, true},
    {15, "Itanium Enterprise Edition ", weEnterprise},
    {17, "Web Edition ", weWebEdition, false, "Microsoft Windows Web Server 2008 "},
    {18, "HPC Edition ", weClusterEdition},
    {20, "Storage Express Edition ", weStorageExpress},
    {21, "Storage Standard Edition ", weStorageStandard},
    {22, "Storage Workgroup Edition ", weStorageWorkgroup},
    {23, "Storage Enterprise Edition ", weStorageEnterprise},
    {24, "Server for Small Business Edition ", weServerForSBE},
    {25, "Small Business Server Premium Edition ", weSBSPremEdit},
    {29, "Web Edition ", weWebEdition, true, "Microsoft Windows Core Web Server 2008 "},
    {30, nullptr, weEBSManagement, false, "Windows Essential Business Server - Management Server"},
    {31, nullptr, weEBSSecurity, false, "Windows Essential Business Server - Security Server"},
    {32, nullptr, weEBSMessaging, false, "Windows Essential Business Server - Messaging Server"},
    {36, "Standard Edition without Hyper-V ", weStandard_V},
    {37, "Datacenter Edition without Hyper-V ", weDataCenter_V},
    {38, "Enterprise Edition without Hyper-V ", weEnterprise_V},
    {39, "Core Datacenter Edition without Hyper-V ", weDataCenterCore_V, true},
    {40, "Core Standard Edition without Hyper-V ", weStandardCore_V, true},
    {41, "Core Enterprise Edition without Hyper-V ", weEnterpriseCore_V, true},
    {42, "Hyper-V Edition ", weHyperV},
};

/// The name of a range of builds, or of one revision of a build.
struct TBuildName {
    quint32 First;
    quint32 Last;
    const char* Text;
    /// 0 for any.
    quint32 Revision = 0;
    /// paUnknown for any.
    TProcessorArchitecture Architecture = paUnknown;
};

// clang-format off
inline constexpr TBuildName Win2000Builds[] = {
    {1671, 1671, "Beta 1 "},
    {1877, 1877, "Beta 2 "},
    {2031, 2031, "Beta 3 "},
    {2072, 2072, "Beta für DEC-Alpha-Prozessoren ", 0, paAlpha},
    {2072, 2072, "RC 1 "},
    {2128, 2128, "RC 2 "},
    {2183, 2183, "RC 3 "},
};

inline constexpr TBuildName XPBuilds[] = {
    {2296, 2296, "Beta 1 "},
    {2410, 2410, "Beta 1 "},
    {2419, 2419, "Beta 1 "},
    {2428, 2428, "Beta 1 "},
    {2462, 2504, "Beta 2 "},
    {2505, 2505, "RC 1 "},
    {2525, 2542, "RC 2 "},
    {2545, 2545, "pre RTM "},
};

inline constexpr TBuildName LonghornBuilds[] = {
    {3551, 3670, "M2 "},
    {3683, 3718, "M3 "},
    {4001, 4014, "M4 "},
    {4015, 4033, "M5 "},
    {4039, 4059, "M6 "},
    {4074, 4074, "WinHEC Demo "},
    {4060, 4093, "M7 "},
    {5048, 5048, "Developer Preview "},
};

inline constexpr TBuildName VistaBuilds[] = {
    {5112, 5112, "(Beta 1) "},
    {5219, 5219, "(Sep 2005 CTP) "},
    {5231, 5231, "(Oct 2005 CTP) "},
    {5259, 5259, "(Nov 2005 TAP Preview)  "},
    {5270, 5270, "(Dez 2005 CTP) "},
    {5308, 5308, "(Feb 2006 CTP) "},
    {5342, 5342, "(March 2006 TAP Release) "},
    {5365, 5365, "(Beta 2 Preview) "},
    {5381, 5381, "(Beta 2 Preview) "},
    {5384, 5384, "(Beta 2) "},
    {5456, 5456, "(Post-Beta 2) "},
    {5465, 5465, "(Beta 2 June Refresh) "},
    {5472, 5472, "(Beta 2 July Refresh) "},
    {5536, 5536, "(pre RC 1) "},
    {5552, 5552, "(pre RC 1) "},
    {5600, 5600, "(RC 1) "},
    {5728, 5728, "(RC 1) "},
    {5744, 5744, "(RC 2) "},
    {5840, 5840, "(pre RTM) "},
    {6000, 6000, "(first RTM Build) ", 16384},
    {6000, 6000, "(last pre RTM Build) ", 16385},
    {6001, 6001, "(pre SP1 Beta) ", 16549},
    {6001, 6001, "(pre SP1 Beta) ", 16633},
    {6001, 6001, "(SP1 Beta) ", 16659},
    {6001, 6001, "(SP1 RC1 preview) ", 17036},
    {6001, 6001, "(SP1 RC1 preview) ", 17042},
    {6001, 6001, "(SP1 RC1) ", 17052},
    {6001, 6001, "(SP1 RC1 Refresh) ", 17128},
    {6002, 6002, "(SP2 Beta) ", 16489},
    {6002, 6002, "(SP2 Beta) ", 16497},
};

inline constexpr TBuildName Server2008Builds[] = {
    {5112, 5112, "(Beta 1) "},
    {5219, 5219, "(Sep 2005 CTP) "},
    {5231, 5231, "(Oct 2005 CTP) "},
    {5259, 5259, "(Nov 2005 TAP Preview) "},
    {5270, 5270, "(Dez 2005 CTP) "},
    {5308, 5308, "(Feb 2006 CTP) "},
    {5384, 5384, "(Beta 2) "},
    {5600, 5600, "(Aug 2006 CTP) "},
    {5728, 5728, "(Sep 2006 CTP) "},
    {5744, 5744, "(Oct 2006 CTP) "},
    {6001, 6001, "(Dez 2006 CTP) ", 16406},
    {6001, 6001, "(Feb 2007 CTP) ", 16461},
    {6001, 6001, "(April 2007 CTP) ", 16497},
    {6001, 6001, "(Beta 3) ", 16510},
    {6001, 6001, "(June 2007 CTP) ", 16606},
    {6001, 6001, "(pre RC0) ", 16648},
    {6001, 6001, "(RC0) ", 16659},
    {6001, 6001, "(Nov CTP - RC1) ", 17042},
    {6001, 6001, "(RC1) ", 17051},
    {6001, 6001, "(Hyper-V RC Build) ", 17119, pax64},
    {6002, 6002, "(SP2 Beta) ", 16489},
    {6002, 6002, "(SP2 Beta) ", 16497},
};

inline constexpr TBuildName Windows7Builds[] = {
    {6400, 6499, "(pre M1) "},
    {6518, 6574, "(M1) "},
    {6589, 6589, "(M2) "},
    {6780, 6899, "(M3) "},
    {7000, 7000, "(Beta) "},
};
// clang-format on
