// What another archiver makes of a saved project; it needs 7z, so it stays out of the Windows tests.

#include "menu/model/ArchiveLayout.h"
#include "project/ProjectFiles.h"
#include "support/Test.h"

#include <QProcess>
#include <QRegularExpression>

TEST(ArchiveListing, SevenZipListsTheMembersInTheirOrderAllEncrypted) {
    const TTempDir dir;
    TProject project;
    NewProject(project, dir / "Menü.jix", dir / "Settings.ini", {});
    project.OpenPassword = "geheim";
    SaveProject(project, dir / "Menü.jix", dir / "Settings.ini");
    QProcess sevenZip;
    sevenZip.start("7z", {"l", "-slt", "-pgeheim", dir / "Menü.jix"});
    ASSERT_TRUE(sevenZip.waitForFinished());
    const QString listing = sevenZip.readAll();

    QStringList expected = {"Main.xml", "GuiBin.dat"};
    for (int i = 0; i < project.TreeIcons.Count(); ++i)
        expected << TreeIconMember(i) << TreeIconMaskMember(i);
    // 7z shows the stored backslash as a folder.
    expected.replaceInStrings("\\", "/");
    QStringList paths;
    static const QRegularExpression path("^Path = (.*)$", QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : path.globalMatch(listing))
        paths << match.captured(1);
    EXPECT_EQ(paths.mid(1), expected) << listing;
    EXPECT_EQ(listing.count("Encrypted = +"), expected.size());
}
