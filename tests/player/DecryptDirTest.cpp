#include "player/DecryptDir.h"

#include "support/Test.h"
#include "toolkit/io/FileNames.h"
#include "toolkit/io/Files.h"

#include <QProcess>

TEST(DecryptDir, CleansUpAllButWhatIsInUseAndFollowsNoLink) {
    const TTempDir outside;
    outside.Write("precious.txt");
    TDecryptDir dir;
    const QString path = dir.Create();
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
    ForceDirectories(path + "sub");
    for (const char* name : {"sub/free.txt", "held.txt", "started.txt"})
        WriteFileBytes(path + name, "x");
    QFile::link(outside.Path(), path + "link");

    QProcess reader;
    reader.setStandardInputFile(path + "held.txt");
    reader.start("sleep", {"600"});
    ASSERT_TRUE(reader.waitForStarted());
    dir.KeepFile(path + "STARTED.TXT");
    dir.CleanUp();
    EXPECT_THAT(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ElementsAre("held.txt", "started.txt"));
    EXPECT_THAT(outside.Files(), ElementsAre("precious.txt"));

    reader.kill();
    reader.waitForFinished();
    TDecryptDir().CleanUp();
    EXPECT_FALSE(DirectoryExists(path));
}

TEST(DecryptDir, NeverUsesALinkInItsPlace) {
    const TTempDir outside;
    outside.Write("precious.txt");
    TDecryptDir dir;
    const QString usual = dir.Path();
    QFile::link(outside.Path(), ExcludeTrailingPathDelimiter(usual));
    dir.CleanUp();
    EXPECT_NE(dir.Create(), usual);
    dir.CleanUp();
    EXPECT_FALSE(DirectoryExists(dir.Path()));
    EXPECT_THAT(outside.Files(), ElementsAre("precious.txt"));
}
