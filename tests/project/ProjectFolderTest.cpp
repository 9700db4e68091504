#include "project/ProjectFolder.h"

#include "support/Test.h"

TEST(ProjectFolder, StoresPathsRelativeToWholeFolders) {
    TProjectFolder folder;
    folder.SetProjectRoot("/projekte/Demo/Demo.jix");
    folder.VirtualDriveRoot = "X:\\";
    const std::pair<const char*, const char*> cases[] = {
        {"/projekte/demo/data/a.png", "data\\a.png"}, {"/projekte/Demo", ""},
        {"X:\\Data\\a.png", "Data\\a.png"},           {"/projekte/Demo2/a.png", "projekte\\Demo2\\a.png"},
        {"C:\\Temp\\a.png", "Temp\\a.png"},           {"Data\\a.png", "Data\\a.png"},
    };
    for (const auto& [chosen, stored] : cases)
        EXPECT_EQ(folder.GetRelativPath(chosen), stored);
}

TEST(ProjectFolder, OffersToCopyAFileFromElsewhere) {
    const TTempDir dir;
    TProjectFolder folder;
    folder.SetProjectRoot(dir.Write("Demo/Demo.jix"));
    QString chosen = dir.Write("Demo2/a.png", "Bild");

    const TScriptedMessages messages({mrNo, mrYes});
    EXPECT_FALSE(folder.CopyFileToProjectRoot(nullptr, chosen));
    EXPECT_TRUE(folder.CopyFileToProjectRoot(nullptr, chosen));
    EXPECT_EQ(chosen, dir / "Demo/Data/a.png");
    EXPECT_EQ(dir.Read("Demo/Data/a.png"), "Bild");
    EXPECT_TRUE(folder.CopyFileToProjectRoot(nullptr, chosen));
}
