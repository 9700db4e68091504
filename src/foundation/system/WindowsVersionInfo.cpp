#include "foundation/system/WindowsVersionInfo.h"

#include "foundation/system/WindowsReleases.h"
#include "foundation/text/StrSplitter.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/Text.h"

#include <algorithm>
#include <span>

namespace {

using enum TWindowsVersions;

enum TSuite {
    suEnterprise = 0x2,
    suEmbedded = 0x40,
    suDatacenter = 0x80,
    suPersonal = 0x200,
    suBlade = 0x400,
    suHomeServer = 0x8000
};

constexpr char VersionKey[] = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion)";
constexpr char FeaturesKey[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Setup\WindowsFeatures)";
constexpr char MediaCenterKey[] = R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Media Center)";
constexpr char ProductOptionsKey[] = R"(SYSTEM\CurrentControlSet\Control\ProductOptions)";
constexpr char FundamentalsKey[] = R"(SYSTEM\WPA\Fundamentals)";
constexpr char ServicePack6aKey[] = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Hotfix\Q246009)";

/// Fills in the answer generation by generation. The bare numbers are those of the builds that were released.
class TDetector : public TWindowsVersionInfo {
public:
    explicit TDetector(const TSystemFacts& facts) : FFacts(facts) {
        if (!facts.VersionKnown) {
            FName = "Fehler bei der Ermittlung der Windows-Version";
            return;
        }
        const QMap<int, TProcessorArchitecture> architectures = {{0, pax86}, {2, paAlpha}, {6, paIA64}, {9, pax64}};
        ProcessorArchitecture = architectures.value(facts.Architecture, paUnknown);
        if (!facts.OtherSystemName.isEmpty()) {
            Become(wvWindowsNewer, facts.OtherSystemName);
            return;
        }
        CopyNumbers();
        if (!facts.IsNT)
            return;
        PlatformID = wtWinNT;
        DetectRelease();
        DetectOlderEdition();
        if (MajorVersion == 4 && SameText(ServicePack, u"Service Pack 6") && facts.MachineKeyExists(ServicePack6aKey))
            ServicePack = "Service Pack 6a";
    }

private:
    void CopyNumbers() {
        MajorVersion = FFacts.Major;
        MinorVersion = FFacts.Minor;
        BuildNumber = FFacts.Build & 0xFFFF;
        ServicePack = FFacts.ServicePack;
        IsMediaCenterEdition = FFacts.MediaCenter;
        IsTabletPCEdition = FFacts.TabletPC;
        if (!FFacts.Extended)
            return;
        ServicePackMajor = FFacts.ServicePackMajor;
        ServicePackMinor = FFacts.ServicePackMinor;
        IsWorkstation = FFacts.ProductType == 1;
        IsServer = FFacts.ProductType == 2 || FFacts.ProductType == 3;
    }

    void DetectRelease() {
        if (MajorVersion <= 4)
            DetectNT();
        else if (Is(5, 0))
            Detect2000();
        else if (Is(5, 1))
            DetectXP();
        else if (Is(5, 2))
            Detect2003();
        else if (Is(6, 0) && IsWorkstation)
            DetectVista();
        else if (Is(6, 0))
            DetectServer2008();
        else if (Is(6, 1))
            DetectSeven();
        else if (Is(6, 2) || Is(6, 3))
            WindowsVersion = wvWindows8;
        else if (MajorVersion >= 6)
            WindowsVersion = wvWindowsNewer;
    }

    void DetectNT() {
        FName = "Microsoft Windows NT ";
        if (Is(3, 1) || Is(3, 10)) {
            WindowsVersion = wvWinNT31;
            IsBeta = BuildNumber < 511;
        } else if (Is(3, 5) || Is(3, 50)) {
            WindowsVersion = wvWinNT35;
            Codename += "Daytona ";
            IsBeta = BuildNumber < 807;
        } else if (Is(3, 51)) {
            WindowsVersion = wvWinNT351;
            IsBeta = BuildNumber < 1057;
        } else if (MajorVersion == 4) {
            WindowsVersion = wvWinNT4;
        }
    }

    void Detect2000() {
        Become(wvWin2000, "Microsoft Windows 2000 ");
        Codename += "NT 5.0 ";
        IsBeta = BuildNumber < 2195;
    }

    void DetectXP() {
        Become(wvWinXP, "Microsoft Windows XP ");
        BuildLab = ReadBuildLab("BuildLab");
        Codename += "Whistler ";
        IsBeta = BuildNumber < 2600;
    }

    void Detect2003() {
        BuildLab = ReadBuildLab("BuildLab");
        Codename += ".net Server ";
        IsBeta = BuildNumber < 3790;
        if (FFacts.ServerR2)
            Become(wvWin2003R2, "Microsoft Windows Server 2003 R2 ");
        else if (IsWorkstation && ProcessorArchitecture == pax64)
            Become(wvWinXP64, "Microsoft Windows XP Professional x64 Edition ");
        else
            Become(wvWin2003, "Microsoft Windows Server 2003 ");
        if (Lacks("Windows Media Services"))
            AddEdition(weWin2003KN, "KN ");
    }

    void DetectVista() {
        ReadBuildLabs("Longhorn ");
        if (BuildNumber <= 5048) {
            Become(wvWinLonghorn, "Microsoft Windows " + BuildName(LonghornBuilds));
            IsBeta = true;
            return;
        }
        Become(wvWinVista, "Windows Vista ");
        BuildRevision = GetBuildRevision();
        IsBeta = IsBefore(6000, 16386) || (BuildNumber == 6001 && BuildRevision < 18000) || IsSP2Beta();
        AddWorkstationEdition(&TWorkstationEdition::Vista);
        FName += ArchitectureName() + BuildName(VistaBuilds);
    }

    void DetectServer2008() {
        ReadBuildLabs("Longhorn ");
        Become(wvWinLHS, "Microsoft Windows Server ");
        BuildRevision = GetBuildRevision();
        IsBeta = IsBefore(6001, 18000) || IsSP2Beta();
        if (BuildRevision != UnknownBuild && BuildRevision > 16605)
            Become(wvWinServer2008, "Microsoft Windows Server 2008 ");
        IsWindows2008ServerCore = WindowsVersion == wvWinLHS;
        if (BuildNumber <= 5047 || !FFacts.ProductInfo)
            return;

        const auto* row = std::ranges::find(ServerEditions, *FFacts.ProductInfo, &TServerEdition::ProductInfo);
        if (row != std::end(ServerEditions)) {
            const bool ownName = row->OwnName && (!row->Text || WindowsVersion == wvWinServer2008);
            FName = ownName ? QString(row->OwnName) : FName + row->Text;
            WindowsEdition = row->Edition;
            IsWindows2008ServerCore |= row->IsCore;
        }
        FName += ArchitectureName() + BuildName(Server2008Builds);
    }

    void DetectSeven() {
        ReadBuildLabs("Seven ");
        IsBeta = BuildNumber < 7600;
        if (!IsWorkstation) {
            Become(wvWinServer2008R2,
                   BuildNumber == 6608 ? "Microsoft Windows 7 Server(M2) " : "Microsoft Windows Server 2008 R2");
            return;
        }
        Become(wvWindows7, "Windows 7 ");
        BuildRevision = GetBuildRevision();
        AddWorkstationEdition(&TWorkstationEdition::Seven);
        FName += ArchitectureName() + BuildName(Windows7Builds);
    }

    void AddWorkstationEdition(TWinEdition TWorkstationEdition::*member) {
        const auto* row =
            std::ranges::find(WorkstationEditions, FFacts.ProductInfo.value_or(0), &TWorkstationEdition::ProductInfo);
        if (row != std::end(WorkstationEditions))
            AddEdition(row->*member, row->Text);
    }

    /// Before Vista no number told the edition.
    void DetectOlderEdition() {
        if (!FFacts.Extended)
            DetectEditionFromRegistry();
        else if (IsWorkstation && ProcessorArchitecture != pax64)
            DetectOlderWorkstation();
        else if (IsServer && Is(5, 2))
            Detect2003Edition();
        else if (IsServer && Is(5, 0))
            Detect2000Server();
        else if (IsServer && Is(4, 0) && Has(suEnterprise))
            AddEdition(weEnterprise, "Server 4.0, Enterprise Edition ");
        else if (IsServer && Is(4, 0))
            AddEdition(weServer, "Server 4.0 ");
    }

    void DetectEditionFromRegistry() {
        const QString type = FFacts.MachineValue(ProductOptionsKey, "ProductType").toString();
        if (SameText(type, u"WINNT"))
            AddEdition(weWorkstation, "Workstation ");
        else if (SameText(type, u"LANMANNT"))
            AddEdition(weServer, "Server ");
        else if (SameText(type, u"SERVERNT"))
            AddEdition(weAdvancedServer, "Advanced Server ");
        FName = Format("%s%d.%d", FName, MajorVersion, MinorVersion);
    }

    void DetectOlderWorkstation() {
        if (MajorVersion == 4) {
            AddEdition(weWorkstation, "4.0 Workstation ");
            Codename += "Cairo ";
            IsBeta = BuildNumber < 1381;
        } else if (MajorVersion == 5 && Has(suPersonal)) {
            AddEdition(weWinXPHome, "Home Edition ");
            AddRegionalEdition(weWinXPHomeKN, weWinXPHomeK, weWinXPHomeN);
        } else if (Is(5, 1)) {
            FName += BuildName(XPBuilds);
            DetectXPEdition();
        } else if (Is(5, 0)) {
            AddEdition(weWin2000Prof, "Professional " + BuildName(Win2000Builds));
            if (BuildNumber == 5111) {
                IsBeta = true;
                Codename += "Neptune ";
            }
        }
    }

    void DetectXPEdition() {
        if (FFacts.MediaCenter) {
            AddEdition(weWinXPMCE, "Media Center Edition ");
            const double ident = FFacts.MachineValue(MediaCenterKey, "Ident").toDouble();
            if (ident >= 2 && ident < 3)
                AddEdition(weWinXPMCE2004, "2004 ");
            else if (ident >= 3 && ident <= 4)
                AddEdition(weWinXPMCE2005, "2005 ");
        } else if (FFacts.TabletPC && SameText(ServicePack, u"Service Pack 2")) {
            AddEdition(weWinXPTabletPC2005, "Tablet PC Edition 2005 ");
        } else if (FFacts.TabletPC) {
            AddEdition(weWinXPTabletPC, "Tablet PC Edition ");
        } else if (FFacts.Starter) {
            AddEdition(weWinXPStarter, "Starter Edition ");
        } else if (FFacts.MachineValue(FundamentalsKey, "Installed").toInt() == 1) {
            FName.clear();
            AddEdition(weWinXPFLP, "Windows Fundamentals for Legacy PCs ");
        } else if (Has(suEmbedded)) {
            AddEdition(weWinXPEmbedded, "Embedded ");
        } else {
            AddEdition(weWinXPProfessional, "Professional ");
            AddRegionalEdition(weWinXPProfessionalKN, weWinXPProfessionalK, weWinXPProfessionalN);
        }
    }

    void AddRegionalEdition(TWinEdition kn, TWinEdition k, TWinEdition n) {
        const bool isK = Lacks("KWeblinks") || Lacks("Windows Messenger");
        const bool isN = Lacks("Windows Media Player");
        if (isK && isN)
            AddEdition(kn, "KN ");
        else if (isK)
            AddEdition(k, "K ");
        else if (isN)
            AddEdition(n, "N ");
    }

    void Detect2003Edition() {
        const bool itanium = ProcessorArchitecture == paIA64;
        const bool x64 = ProcessorArchitecture == pax64;
        const QString suffix = itanium ? " Edition for Itanium-based Systems " : x64 ? " x64 Edition " : " Edition ";
        if (Has(suDatacenter)) {
            AddEdition(weDataCenter, "Datacenter" + suffix);
        } else if (Has(suHomeServer) && !itanium && !x64) {
            FName.clear();
            AddEdition(weWinHomeServer, "Microsoft Windows Home Server ");
        } else if (Has(suEnterprise)) {
            AddEdition(weEnterprise, "Enterprise" + suffix);
        } else if (Has(suBlade) && !itanium && !x64) {
            AddEdition(weWebEdition, "Web Edition ");
        } else {
            AddEdition(weStandard, x64 ? "Standard x64 Edition" : "Standard" + suffix);
        }
    }

    void Detect2000Server() {
        if (Has(suDatacenter))
            AddEdition(weDataCenter, "Datacenter Server ");
        else if (Has(suEnterprise))
            AddEdition(weAdvancedServer, "Advanced Server ");
        else
            AddEdition(weServer, "Server ");
        FName += BuildName(Win2000Builds);
    }

    quint32 GetBuildRevision() const {
        const QVariant stored = FFacts.MachineValue(VersionKey, "CSDBuildNumber");
        if (!stored.isValid())
            return StrToIntDef(TStrSplitter(BuildLabEx, ".").Parts(1), -1);
        const bool countsFromBase = WindowsVersion != wvWindows7 && BuildNumber >= 5536;
        return StrToIntDef(stored.toString(), 0) + (countsFromBase ? 16384 : 0);
    }

    QString BuildName(std::span<const TBuildName> names) const {
        const auto row = std::ranges::find_if(names, [this](const TBuildName& name) {
            return BuildNumber >= name.First && BuildNumber <= name.Last &&
                   (name.Revision == 0 || name.Revision == BuildRevision) &&
                   (name.Architecture == paUnknown || name.Architecture == ProcessorArchitecture);
        });
        return row == names.end() ? QString() : row->Text;
    }

    QString ArchitectureName() const {
        return QMap<TProcessorArchitecture, QString>{{pax86, "x86 "}, {pax64, "x64 "}, {paIA64, "IA64 "}}.value(
            ProcessorArchitecture);
    }

    QString ReadBuildLab(const QString& name) const { return FFacts.MachineValue(VersionKey, name).toString(); }

    void ReadBuildLabs(const QString& codename) {
        BuildLab = ReadBuildLab("BuildLab");
        BuildLabEx = ReadBuildLab("BuildLabEx");
        Codename += codename;
    }

    /// A feature that the registry does not mention is there.
    bool Lacks(const QString& feature) const {
        const QVariant value = FFacts.MachineValue(FeaturesKey, feature);
        return value.isValid() && value.toInt() == 0;
    }

    bool Is(int major, int minor) const { return MajorVersion == major && MinorVersion == minor; }
    bool Has(TSuite suite) const { return FFacts.SuiteMask & suite; }
    bool IsSP2Beta() const { return BuildNumber == 6002 && (BuildRevision == 16489 || BuildRevision == 16497); }

    bool IsBefore(quint32 build, quint32 revision) const {
        return std::pair(BuildNumber, BuildRevision) < std::pair(build, revision);
    }

    void Become(TWindowsVersions version, const QString& name) {
        WindowsVersion = version;
        FName = name;
    }

    void AddEdition(TWinEdition edition, const QString& text) {
        WindowsEdition = edition;
        FName += text;
    }

    const TSystemFacts& FFacts;
    QString& FName = WindowsVersionsString;
};

} // namespace

TWindowsVersionInfo DetectWindowsVersion(const TSystemFacts& facts) {
    return TDetector(facts);
}
