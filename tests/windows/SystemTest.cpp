#include "components/spelling/SpellChecker.h"
#include "components/spelling/Thesaurus.h"
#include "foundation/system/WindowsVersion.h"
#include "platform/DiscBurner.h"
#include "platform/FontTechnology.h"
#include "platform/Registry.h"
#include "platform/SpecialFolders.h"
#include "platform/SystemFacts.h"
#include "support/Locations.h"
#include "support/Test.h"
#include "toolkit/ui/Icons.h"

#include <QImageReader>

TEST(Registry, KeepsTypedValuesAndDeletesWholeKeys) {
    const TRegistryKey maker(rrCurrentUser, "Software\\Maker");
    const TRegistryKey key = maker.SubKey("Tool");
    const std::pair<QString, TRegistryValue> values[] = {
        {"Bytes", QByteArray("\x95\0", 2)}, {"Empty", QString()}, {"Number", -7}, {"Text", QString(5000, u'Ω')}};
    for (const auto& [name, value] : values) {
        ASSERT_TRUE(key.Write(name, value));
        EXPECT_TRUE(key.Read(name.toUpper()) == value) << name;
    }
    EXPECT_TRUE(key.DeleteValue("Empty"));
    EXPECT_FALSE(key.Read("Empty"));
    EXPECT_THAT(key.ValueNames(), testing::UnorderedElementsAre("Bytes", "Number", "Text"));

    ASSERT_TRUE(key.SubKey("A\\Deep").Create() && maker.SubKey("Toolbox").Create());
    EXPECT_TRUE(key.Delete());
    EXPECT_FALSE(TRegistryKey(rrCurrentUser, "\\").Delete());
    EXPECT_THAT(maker.SubKeyNames(), ElementsAre("Toolbox"));
}

TEST(FontTechnology, ReadsTheTextMetricsOfATrueTypeFont) {
    const TFontTechnology liberation = FontTechnology("Liberation Sans");
    EXPECT_TRUE(liberation.Vector);
    EXPECT_FALSE(liberation.Device);
}

TEST(SpecialFolders, HaveAPathOrAName) {
    EXPECT_EQ(SpecialFolderPath(sfWindows).toLower(), "c:\\windows");
    EXPECT_THAT(SpecialFolderPath(sfCdBurnArea), HasText("Burn"));
    EXPECT_TRUE(CreateSpecialFolder(sfCommonDocuments));
    EXPECT_EQ(SpecialFolderPath(sfDrives), "");
    EXPECT_NE(VirtualFolderName(sfDrives), "");
    EXPECT_TRUE(QFileInfo(TempFolder()).isDir());
}

TEST(SystemFacts, NameWindows10On64Bits) {
    const TSystemFacts facts = QuerySystemFacts();
    EXPECT_EQ(facts.Major, 10);
    EXPECT_EQ(facts.Architecture, 9);
    EXPECT_EQ(facts.MachineValue("Software\\Microsoft\\Windows NT\\CurrentVersion", "CurrentBuildNumber").toUInt(),
              facts.Build);
    EXPECT_EQ(GetWindowsVersion(), TWindowsVersion::wvWindowsNewer);
}

TEST(DiscBurner, DoesNothingWithoutARecorder) {
    if (GetRecorderDrive())
        GTEST_SKIP() << "The wizard would open.";
    EXPECT_FALSE(BurnWithWindows());
}

TEST(StaticProgram, CarriesWhatLinuxHasInPackages) {
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    EXPECT_EQ(Icon("document-open").pixmap(24).size(), QSize(24, 24));
    EXPECT_THAT(QImageReader::supportedImageFormats(), testing::IsSupersetOf({"gif", "ico", "jpg", "tga", "tiff"}));
}

TEST(Stage, HoldsTheGermanDictionaryAndThesaurus) {
    TSpellChecker checker(StagePath(""));
    EXPECT_TRUE(checker.Accepts("Größe"));
    EXPECT_THAT(checker.Suggestions("Mennü"), Contains("Menü"));
    EXPECT_THAT(TThesaurus(StagePath("")).Lookup("Haus"), Contains(Contains("Hütte (ugs.)")));
}
