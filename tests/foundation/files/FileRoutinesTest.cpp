#include "foundation/files/FileSizes.h"
#include "foundation/files/FileState.h"
#include "foundation/files/FileTypes.h"
#include "foundation/files/Saving.h"
#include "foundation/files/TextFiles.h"
#include "support/Test.h"
#include "toolkit/Exception.h"

#include <QProcess>

TEST(Saving, FindsTheFirstFreeName) {
    const TTempDir dir;
    for (const auto name : {"p.jix", "p.jix~0.old.tmp", "Bild.jpg", "bild_1.JPG"})
        dir.Write(name);
    EXPECT_EQ(FreeFileName(dir / "p.jix", "old.tmp"), dir / "p.jix~1.old.tmp");
    EXPECT_EQ(FreeFileName(dir / "q.jix", "old.tmp"), dir / "q.jix");
    EXPECT_EQ(NumberedFileName(dir / "Bild.jpg", "_", 1), dir / "Bild_2.jpg");
    EXPECT_EQ(NumberedFileName(dir / "Neu.jpg", "_", 1), dir / "Neu.jpg");
    EXPECT_EQ(NumberedFileName(dir / "Neu.jpg", "_", 7, true), dir / "Neu_7.jpg");
}

TEST(Saving, ReplacesTheTargetAndLeavesNothingElse) {
    const TTempDir dir;
    dir.Write("Menu.jix", "old");
    EXPECT_TRUE(ReplaceFileByRename(dir / "menu.jix", dir.Write("new.tmp", "new")));
    EXPECT_TRUE(ReplaceFileByRename(dir / "menu.jix", dir / "MENU.jix"));
    EXPECT_THAT(dir.Files(), ElementsAre("Menu.jix"));
    EXPECT_EQ(dir.Read("Menu.jix"), "new");
}

TEST(Saving, KeepsTheTargetWhenTheSourceIsMissingOrCannotBeMoved) {
    const TTempDir dir;
    const QString target = dir.Write("menu.jix", "old");
    EXPECT_FALSE(ReplaceFileByRename(target, dir / "missing.tmp"));
    EXPECT_THROW(ReplaceFileByRename(target, "/proc/version"), EInOutError);
    EXPECT_THAT(dir.Files(), ElementsAre("menu.jix"));
    EXPECT_EQ(dir.Read("menu.jix"), "old");
}

TEST(FileState, OnlyAnotherProgramLocksAFile) {
    const TTempDir dir;
    const QString path = dir.Write("daten.csv");
    QFile own(path);
    own.setPermissions(QFile::ReadOwner);
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsFileReadOnly(path));
    EXPECT_FALSE(IsFileLocked(path));

    QProcess holder;
    holder.start("sh", {"-c", "exec 3<\"$0\"; echo open; read line", path});
    ASSERT_TRUE(holder.waitForReadyRead());
    EXPECT_TRUE(IsFileLocked(dir / "DATEN.csv"));
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished());
    EXPECT_FALSE(IsFileLocked(path));
}

TEST(FileState, ConvertsFileTimes) {
    EXPECT_EQ(FileTimeToLocalDateTime(116'444'736'010'000'000).toSecsSinceEpoch(), 1);
}

TEST(FileSizes, CountsHiddenAndHugeFilesButFollowsNoLink) {
    constexpr qint64 Huge = 5LL << 30;
    const TTempDir dir, outside;
    ASSERT_TRUE(QFile::resize(dir.Write(".hidden/huge"), Huge));
    dir.Write(".small", "0123456789");
    QFile::link(outside.Write("file", "x"), dir / "fileLink");
    QFile::link(outside.Path(), dir / "folderLink");

    qint64 size = 1;
    AddFolderSize(dir.Path(), size);
    EXPECT_EQ(size, Huge + 11);
    EXPECT_EQ(GetFileSize64(dir / ".hidden/huge"), Huge);
    EXPECT_EQ(GetFileSize64(dir / "missing"), -1);
}

TEST(FileSizes, ShowsTheLargestUnitThatFits) {
    const std::pair<qint64, QString> cases[] = {
        {0, "0 Bytes"},     {1023, "1.023 Bytes"}, {1024, "1 KB"},
        {-1536, "-1,5 KB"}, {5LL << 30, "5 GB"},   {std::numeric_limits<qint64>::min(), "-8 EB"},
    };
    for (const auto& [size, text] : cases)
        EXPECT_EQ(FormatByteSizeDefault(size), text);
    EXPECT_EQ(FormatByteSize(",0.00", 1 << 20), "1,00 MB");
    EXPECT_EQ(FormatByteSizeExact(1536), "1,5 KB (1.536 Bytes)");
    EXPECT_EQ(FormatByteSizeExact(10), "10 Bytes");
}

TEST(TextFiles, AreAnsiUnlessAMarkIsAskedFor) {
    const TTempDir dir;
    SaveTextFile(dir / "a.txt", "Größe\n€\r\n");
    EXPECT_EQ(dir.Read("a.txt"), "Gr\xF6\xDF"
                                 "e\n\x80\r\n");
    EXPECT_EQ(LoadTextFile(dir / "a.txt", false), "Größe\r\n€");
    EXPECT_EQ(LoadTextFile(dir.Write("b.txt", "\xEF\xBB\xBFGröße"), true), "Größe\r\n");
    EXPECT_EQ(LoadTextFile(dir / "missing.txt", true), "");
}

TEST(TextFiles, GiveWhatStandsBetweenTwoMarks) {
    const TTempDir dir;
    const std::pair<QByteArray, QString> cases[] = {{"</t> a <T>Titel</t> b", "Titel"},
                                                    {"x\n<t>a\nb\nc</T>d", "a\r\nb\r\nc"},
                                                    {"<t>a\nb\n", "a\r\nb"},
                                                    {"a</t>", ""}};
    for (const auto& [content, between] : cases)
        EXPECT_EQ(ReadFileTextBetween(dir.Write("a.htm", content), "<t>", "</t>"), between);
}

TEST(FileTypes, AreToldByName) {
    EXPECT_TRUE(MatchesMaskList({"*.txt", "*."}, "README", true));
    EXPECT_FALSE(MatchesMaskList({"*.txt", "*."}, "README", false));
    EXPECT_EQ(MakeFileMask({"*.gif", "jpg", ".png"}), "*.gif;*.jpg;*.png");
    EXPECT_TRUE(IsTextFileExt("a.b\\Index.PHP4"));
    EXPECT_FALSE(IsTextFileExt("txt"));
    EXPECT_FALSE(GetSmallFileIcon("missing.xyz").isNull());
}
