// What Wine cannot repeat: it has no limit for the size of a file, and lets everybody write to the machine's registry.

#include "foundation/settings/QivIni.h"
#include "foundation/settings/RegistryIniFile.h"
#include "platform/SpecialFolders.h"
#include "support/FileSizeLimit.h"
#include "support/Test.h"
#include "toolkit/io/Files.h"

#include <QDir>

TEST(QivIni, AFullDiskLeavesTheEarlierFileWhole) {
    const TTempDir dir;
    const QByteArray earlier = "[Content]\r\nMusicFiles=0\r\n";
    TQivIni ini(dir.Write("Autorun.inf", earlier), sifANSI);
    ini.SaveAtFree = false;
    ini.WriteString("Autorun", "open", "Start.exe");

    std::optional<QString> failure;
    {
        const TFileSizeLimit limit(4);
        failure = ini.TryUpdateFile();
    }
    EXPECT_TRUE(failure);
    EXPECT_EQ(ReadFileBytes(dir / "Autorun.inf"), earlier);
    EXPECT_THAT(dir.Files(), ElementsAre("Autorun.inf"));
}

TEST(RegistryIni, APortableProgramLeavesNothingBehind) {
    CreateRegistryIni("Software\\Test", true)->WriteString("s", "a", "portable");
    EXPECT_TRUE(QDir(TempFolder()).isEmpty());
    EXPECT_FALSE(TRegistryKey(rrCurrentUser, "Software").Exists());

    CreateRegistryIni("Software\\Test", false)->WriteString("s", "a", "installed");
    EXPECT_EQ(TQivIni("Software\\Test", sifRegistry).ReadString("s", "a"), "installed");
}
