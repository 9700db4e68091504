#include "platform/SpecialFolders.h"

#include "support/Test.h"

#include <QDir>

TEST(SpecialFolders, FollowTheUsersChoice) {
    ASSERT_TRUE(CreateSpecialFolder(sfAppData));
    QFile userDirs(SpecialFolderPath(sfAppData) + "/user-dirs.dirs");
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_TEMPLATES_DIR=\"$HOME/Vorlagen/\"\n");
    userDirs.close();

    EXPECT_EQ(SpecialFolderPath(sfPersonal), QDir::homePath() + "/Dokumente");
    EXPECT_EQ(SpecialFolderPath(sfTemplates), QDir::homePath() + "/Vorlagen");
    EXPECT_FALSE(CreateSpecialFolder(sfWindows));
}

TEST(SpecialFolders, TheTemporaryFolderIsPrivateAndNeverAPlantedLink) {
    const auto isPrivate = [](const QString& folder) {
        const QFileInfo info(folder);
        return info.isDir() && !info.isSymLink() && !(info.permissions() & (QFile::ExeGroup | QFile::ExeOther));
    };
    const QString usual = TempFolder();
    EXPECT_TRUE(isPrivate(usual));

    const TTempDir foreign;
    ASSERT_TRUE(QDir().rmdir(usual));
    ASSERT_TRUE(QFile::link(foreign.Path(), usual));
    EXPECT_NE(TempFolder(), usual);
    EXPECT_TRUE(isPrivate(TempFolder()));
}
