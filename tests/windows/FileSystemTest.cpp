#include "platform/FileSystem.h"

#include "foundation/files/FileOperations.h"
#include "platform/Drives.h"
#include "platform/Paths.h"
#include "platform/windows/Win32.h"
#include "support/Test.h"

#include <QDir>

namespace {

void WriteProtect(const QString& file) {
    ASSERT_TRUE(SetFileAttributesW(Wide(file), FILE_ATTRIBUTE_READONLY));
}

} // namespace

TEST(FileSystem, TellsAnOpenFileFromAWriteProtectedOne) {
    const TTempDir folder;
    QFile file(folder.Write("a.txt"));
    WriteProtect(file.fileName());
    EXPECT_TRUE(FileAttributesOf(QFileInfo(file)).testFlag(faReadOnly));
    EXPECT_FALSE(IsFileHeldOpen(file.fileName()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(IsFileHeldOpen(file.fileName()));
    EXPECT_TRUE(IsFileHeldOpen(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(IsFileHeldOpen(folder / "missing"));
}

TEST(FileSystem, CopiesFromADiscToANewWritableFile) {
    const TTempDir folder;
    const QByteArray content(3'000'000, 'x');
    const QString source = folder.Write("a", content);
    WriteProtect(source);
    const QString longName = QString(200, u'd') + '/' + QString(200, u'f');
    QDir().mkpath(folder / QString(200, u'd'));

    qint64 told = 0;
    EXPECT_EQ(CopyToNewFile(source, folder / longName, [&](qint64 bytes) { return told += bytes; }), std::nullopt);
    EXPECT_EQ(told, content.size());
    EXPECT_TRUE(folder.Read(longName) == content);
    EXPECT_FALSE(FileAttributesOf(QFileInfo(folder / longName)).testFlag(faReadOnly));

    EXPECT_NE(CopyToNewFile(source, folder.Write("taken", "old"), [](qint64) { return true; }).value_or(""), "");
    EXPECT_EQ(CopyToNewFile(source, folder / "stopped", [](qint64) { return false; }), "");
    EXPECT_THAT(folder.Files(), ElementsAre("a", longName, "taken"));
    EXPECT_EQ(folder.Read("taken"), "old");
}

TEST(FileSystem, ReplacesAFileUnlessItIsInUse) {
    const TTempDir folder;
    QFile target(folder.Write("target", "old"));
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_TRUE(FlushAndReplace(folder.Write("new", "new"), target.fileName()));
    EXPECT_EQ(folder.Read("target"), "old");
    target.close();
    EXPECT_EQ(FlushAndReplace(folder / "new", target.fileName()), std::nullopt);
    EXPECT_THAT(folder.Files(), ElementsAre("target"));
    EXPECT_EQ(folder.Read("target"), "new");
}

TEST(FileSystem, SpellsAPathAsItIsStored) {
    const TTempDir folder;
    const QString file = folder.Write("Mein Ordner/Bild.PNG");
    EXPECT_EQ(PathAsOnDisk(folder / "MEIN ORDNER/bild.png"), ToNativePath(file));
}

TEST(FileSystem, MakesAHiddenPrivateFolderAndTakesItOverLater) {
    const TTempDir folder;
    EXPECT_TRUE(MakePrivateFolder(folder / "private"));
    EXPECT_TRUE(MakePrivateFolder(folder / "private"));
    folder.Write("private/a", "secret");
    EXPECT_FALSE(MakePrivateFolder(folder.Write("file")));
    EXPECT_TRUE(FileAttributesOf(QFileInfo(folder / "private")).testFlag(faHidden));
}

TEST(ShellCopy, TakesShortcutsForFilesAndReplacesOrDeletesWhatIsWriteProtected) {
    const TTempDir folder;
    folder.Write("elsewhere/kept");
    WriteProtect(folder.Write("Menü/a.txt"));
    ASSERT_TRUE(QFile::link(folder / "elsewhere", folder / "Menü/Ordner.lnk"));
    {
        const TScriptedMessages messages;
        EXPECT_FALSE(ShellCopy({folder / "Menü"}, folder / "MENÜ/neu"));
        EXPECT_THAT(messages.Texts(), ElementsAre(HasText("in sich selbst")));
    }
    ASSERT_TRUE(ShellCopyAs(folder / "Menü", folder / "Kopie"));
    EXPECT_TRUE(folder.Read("Kopie/Ordner.lnk") == folder.Read("Menü/Ordner.lnk"));
    WriteProtect(folder / "Kopie/a.txt");
    EXPECT_TRUE(ShellCopyAs(folder / "Menü", folder / "Kopie", {.NoConfirmation = true, .NoErrorUI = true}));
    EXPECT_TRUE(ShellDelete({folder / "Menü", folder / "Kopie"}, {.NoConfirmation = true}));
    EXPECT_THAT(folder.Files(), ElementsAre("elsewhere/kept"));
}

// Wine keeps such a definition, but finds no files through it.
TEST(Drives, AVirtualDriveNamesItsFolderUntilItIsRemoved) {
    const TTempDir folder;
    folder.Write("Mein Menü/a.txt", "Hallo");
    ASSERT_TRUE(DefineVirtualDrive(u'q', folder / "Mein Menü/"));
    EXPECT_THAT(GetDriveLetters(), HasText("Q"));
    EXPECT_EQ(GetVirtualDriveTarget(u'Q'), ToNativePath(folder / "Mein Menü"));
    EXPECT_FALSE(DefineVirtualDrive(u'Q', folder.Path()));

    EXPECT_TRUE(RemoveVirtualDrive(u'Q'));
    EXPECT_FALSE(GetDriveLetters().contains(u'Q'));
    EXPECT_FALSE(RemoveVirtualDrive(u'Q'));
}

TEST(Drives, ARealDriveIsNeitherHiddenNorRemoved) {
    EXPECT_FALSE(DefineVirtualDrive(u'C', TTempDir().Path()));
    EXPECT_FALSE(RemoveVirtualDrive(u'C'));
    EXPECT_EQ(GetVirtualDriveTarget(u'C'), "");
    EXPECT_EQ(DriveRootOf("C:\\Menü\\Daten\\"), "C:\\");
    EXPECT_EQ(DriveRootOf("\\\\server\\share\\Menü"), "\\\\server\\share\\");
}
