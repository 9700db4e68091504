#include "toolkit/io/Files.h"

#include "support/Test.h"
#include "toolkit/Exception.h"
#include "toolkit/io/ByteReader.h"
#include "toolkit/io/FileNames.h"

TEST(FileNames, AreTakenApartWithEitherSeparator) {
    const struct {
        const char *Path, *Drive, *Dir, *Name, *Ext;
    } cases[] = {
        {"C:\\a.b\\c.txt", "C:", "C:\\a.b", "c.txt", ".txt"},
        {"C:\\c", "C:", "C:\\", "c", ""},
        {"/c.tar.gz", "/", "/", "c.tar.gz", ".gz"},
        {"a.b/c", "", "a.b", "c", ""},
        {"\\\\host\\share\\c", "\\\\host\\share", "\\\\host\\share", "c", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Path);
        EXPECT_EQ(ExtractFileDrive(expected.Path, pathPosix), expected.Drive);
        EXPECT_EQ(ExtractFileDir(expected.Path), expected.Dir);
        EXPECT_EQ(ExtractFileName(expected.Path), expected.Name);
        EXPECT_EQ(ExtractFileExt(expected.Path), expected.Ext);
    }
}

TEST(FileNames, MasksIgnoreCase) {
    for (const auto mask : {u"*.*", u"*", u"LIES?ICH", u"l*i*h", u"liesmich.*"})
        EXPECT_TRUE(MatchesMask(u"Liesmich", mask));
    for (const auto mask : {u"*.txt", u"", u"Lies", u"Liesmich?"})
        EXPECT_FALSE(MatchesMask(u"Liesmich", mask));
}

TEST(Files, RenamingChangesTheSpellingButReplacesNothing) {
    const TTempDir root;
    root.Write("a.txt");
    root.Write("b.txt");
    EXPECT_FALSE(RenameFile(root / "a.txt", root / "B.TXT"));
    EXPECT_TRUE(RenameFile(root / "a.txt", root / "A.txt"));
    EXPECT_THAT(root.Files(), ElementsAre("A.txt", "b.txt"));
}

TEST(Files, AFailedReadOrWriteThrows) {
    EXPECT_THROW(ReadFileBytes(TTempDir() / "missing"), EInOutError);
    EXPECT_THROW(WriteFileBytes("/dev/full", "x"), EInOutError);
}

TEST(ByteReader, RefusesLengthsBeyondItsData) {
    TByteReader reader("\x01\x02\x03");
    EXPECT_EQ(reader.Read<quint16>(), 0x0201);
    for (const qint64 count : {-1LL, 2LL, LLONG_MAX}) {
        EXPECT_THROW(reader.ReadBytes(count), EReadError);
        EXPECT_THROW(reader.ReadUtf16(count), EReadError);
    }
    EXPECT_EQ(reader.Remaining(), 1);
}
