#include "foundation/files/Locations.h"

#include "support/Test.h"

TEST(Locations, KnowTheStoredSpellingAndFreeDrives) {
    const TTempDir dir;
    dir.Write("Daten/Datei.TXT");
    EXPECT_EQ(GetDiskPathName(dir / "DATEN\\"), dir / "Daten/");
    EXPECT_EQ(GetDiskPathName(dir / "DATEN/missing"), dir / "DATEN/missing");
    EXPECT_EQ(FindFreeDriveLetter(u'c'), u'D');
    EXPECT_EQ(FindFreeDriveLetter(u'['), u'0');
}
