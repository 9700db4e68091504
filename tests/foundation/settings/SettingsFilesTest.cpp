#include "foundation/settings/SettingsFiles.h"

#include "support/Test.h"

#include <QFileInfo>

TEST(SettingsFiles, ShippedFilesNeverReplaceTheUsersOwn) {
    const TTempDir shipped, user;
    shipped.Write("German.tra", "shipped");
    QFile::setPermissions(shipped.Write("Demo/a.jix", "shipped"), QFile::ReadOwner);
    shipped.Write("Blocked/b.jix");
    user.Write("german.tra", "mine");
    user.Write("Blocked");

    EXPECT_THAT(CopyMissingFiles(shipped.Path(), user.Path()), ElementsAre(user / "Blocked/b.jix"));
    EXPECT_THAT(user.Files(), ElementsAre("Blocked", "Demo/a.jix", "german.tra"));
    EXPECT_EQ(user.Read("german.tra"), "mine");
    EXPECT_TRUE(QFileInfo(user / "Demo/a.jix").permission(QFile::WriteOwner));
}

TEST(SettingsFiles, MovingAsksOnceAndPutsExistingFilesAside) {
    const TTempDir from, to;
    for (const char* name : {"a.ini", "b.ini"}) {
        from.Write(name, "moved");
        to.Write(name, "there");
    }
    const QStringList files = {"a.ini", "b.ini", "missing.ini"};
    const TScriptedMessages messages({mrNo, mrYes});

    EXPECT_TRUE(CopySettingsDir(to.Path(), to.Path(), files).Succeeded);
    EXPECT_TRUE(CopySettingsDir(from.Path(), to.Path(), files).Succeeded);
    EXPECT_THAT(to.Files(), SizeIs(2));

    EXPECT_TRUE(CopySettingsDir(from.Path(), to.Path(), files).Succeeded);
    EXPECT_THAT(to.Files(), ElementsAre("a.ini", "a_1.ini", "b.ini", "b_1.ini"));
    EXPECT_EQ(to.Read("a.ini"), "moved");
    EXPECT_EQ(to.Read("a_1.ini"), "there");
}
