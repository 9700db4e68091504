#include "foundation/system/WindowsVersion.h"

#include "foundation/system/FontVersions.h"
#include "foundation/system/WindowsVersionInfo.h"
#include "foundation/text/StrSplitter.h"
#include "support/Test.h"

TEST(WindowsVersion, IsNamedFromTheSystemsFacts) {
    const struct {
        TSystemFacts Facts;
        QVariantMap Registry;
        QString Name;
        TWinEdition Edition;
        TWindowsVersion Generation;
        bool IsBeta;
    } cases[] = {
        {{.VersionKnown = false}, {}, "Fehler bei der Ermittlung der Windows-Version", weUnknown, wvUnknown, false},
        {{.IsNT = false, .Major = 4}, {}, "", weUnknown, wvUnknown, false},
        {{.Extended = false, .Major = 3, .Minor = 51, .Build = 1057},
         {{"ProductType", "WinNT"}},
         "Microsoft Windows NT Workstation 3.51",
         weWorkstation,
         wvWinNT3,
         false},
        {{.Major = 5, .Build = 2072, .ProductType = 3, .SuiteMask = 2},
         {},
         "Microsoft Windows 2000 Advanced Server RC 1 ",
         weAdvancedServer,
         wvWin2000,
         true},
        {{.Major = 5, .Minor = 1, .Build = 2600},
         {{"KWeblinks", 1}},
         "Microsoft Windows XP Professional ",
         weWinXPProfessional,
         wvWinXP,
         false},
        {{.Major = 5, .Minor = 1, .Build = 2600, .SuiteMask = 0x200},
         {{"Windows Media Player", 0}},
         "Microsoft Windows XP Home Edition N ",
         weWinXPHomeN,
         wvWinXP,
         false},
        {{.Major = 5, .Minor = 1, .Build = 2600, .MediaCenter = true},
         {{"Ident", "3.1"}},
         "Microsoft Windows XP Media Center Edition 2005 ",
         weWinXPMCE2005,
         wvWinXP,
         false},
        {{.Major = 5,
          .Minor = 2,
          .Build = 3790,
          .ProductType = 2,
          .SuiteMask = 0x80,
          .Architecture = 9,
          .ServerR2 = true},
         {},
         "Microsoft Windows Server 2003 R2 Datacenter x64 Edition ",
         weDataCenter,
         wvWin2003,
         false},
        {{.Major = 6, .Build = 4074}, {}, "Microsoft Windows WinHEC Demo ", weUnknown, wvWinVista, true},
        {{.Major = 6, .Build = 6001, .ProductInfo = 1},
         {{"CSDBuildNumber", "275"}},
         "Windows Vista Ultimate Edition x86 (SP1 Beta) ",
         weVistaUltimate,
         wvWinVista,
         true},
        {{.Major = 6, .Build = 6001, .ProductType = 3, .Architecture = 9, .ProductInfo = 17},
         {{"BuildLabEx", "6001.18000.amd64"}},
         "Microsoft Windows Web Server 2008 x64 ",
         weWebEdition,
         wvWinServer2008,
         false},
        {{.Major = 6, .Minor = 1, .Build = 7000, .ProductInfo = 3},
         {},
         "Windows 7 Home Premium Edition x86 (Beta) ",
         weWindows7HomePremium,
         wvWindows7,
         true},
        {{.Major = 6, .Minor = 1, .Build = 7600}, {}, "Windows 7 x86 ", weUnknown, wvWindows7, false},
        {{.Major = 6, .Minor = 3}, {}, "", weUnknown, wvWindows8, false},
        {{.Major = 10}, {}, "", weUnknown, wvWindowsNewer, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Name);
        TSystemFacts facts = row.Facts;
        facts.MachineValue = [&](const QString&, const QString& name) { return row.Registry.value(name); };
        const TWindowsVersionInfo info = DetectWindowsVersion(facts);
        EXPECT_EQ(info.WindowsVersionsString, row.Name);
        EXPECT_EQ(info.WindowsEdition, row.Edition);
        EXPECT_EQ(WindowsVersionOf(info), row.Generation);
        EXPECT_EQ(info.IsBeta, row.IsBeta);
    }
}

TEST(WindowsVersion, TellsWhichVersionsShipAFont) {
    const std::pair<QString, QString> cases[] = {
        {"dfkai-sb", "nur 2000"},
        {"Arial", "NT3"},
        {"Lucida Sans Italic", "98-98SE"},
        {"MS PMincho", "nur Vist"},
        {"Vrinda Bold", "Win7"},
        {"Aria", ""},
        {"", ""},
    };
    for (const auto& [font, range] : cases) {
        const TFontVersions versions = GetFontWindowsVersions(font);
        EXPECT_EQ(WindowsRangeText(versions.FirstOS, versions.LastOS), range) << font;
    }
}

TEST(StrSplitter, AlwaysHasAPartAfterTheLastDelimiter) {
    EXPECT_EQ(TStrSplitter("a..b..", "..").Count(), 3);
    EXPECT_EQ(TStrSplitter("abc", "").Parts(0), "abc");
    EXPECT_EQ(TStrSplitter("abc", ".").Parts(5), "");
}
