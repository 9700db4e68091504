#include "foundation/files/PathText.h"

#include "support/Test.h"

TEST(PathText, JoinsWithExactlyOneSeparatorOfThePathsKind) {
    const std::array<QString, 3> cases[] = {
        {"C:\\A\\", "\\B", "C:\\A\\B"},
        {"C:\\A", ".\\B", "C:\\A\\B"},
        {"/a", "./b", "/a/b"},
        {"/a/", "\\b\\c", "/a/b\\c"},
        {"/a", "../b", "/a/../b"},
        {"/a", ".b", "/a/.b"},
        {"", "\\B", "\\B"},
        {"C:\\A", "", "C:\\A"},
    };
    for (const auto& [path, name, joined] : cases)
        EXPECT_EQ(CombinePath(path, name), joined);
    EXPECT_EQ(CombinePath3("C:\\A", "B", "C"), "C:\\A\\B\\C");
    EXPECT_EQ(CombinePathChar("Software", "/x", u'\\'), "Software\\/x");
}

TEST(PathText, ChangesOnlyTheExtensionOfTheLastPart) {
    EXPECT_FALSE(HasFileExt("a.b\\c"));
    EXPECT_FALSE(HasFileExt("c."));
    EXPECT_EQ(StripFileExt("a.b/c.d.e"), "a.b/c.d");
    EXPECT_EQ(ForceFileExt("C:", "txt"), "C:\\.txt");
    EXPECT_EQ(ForceFileExt("a.b\\c", "x"), "a.b\\c.x");
    EXPECT_EQ(ForceFileExt("a.b", ""), "a.");
    EXPECT_EQ(AppendFileExt("a.", "jix"), "a.jix");
    EXPECT_EQ(AppendFileExt("a.jix", ".jix"), "a.jix");
    EXPECT_EQ(AppendFileExt("a.JIX", ".jix"), "a.JIX.jix");
    EXPECT_EQ(AppendFileExt("a.jix", ".jix", true), "a.jix.jix");
}

TEST(PathText, GoesUpButKeepsTheRoot) {
    const std::array<QString, 3> cases[] = {
        {"C:\\A\\B\\", "C:\\A\\", "C:\\A\\B"},
        {"C:\\A\\B", "C:\\A\\", "C:\\A\\B"},
        {"C:\\", "C:\\", "C:\\"},
        {"/a/", "/", "/a"},
        {"/", "/", "/"},
        {"a", "", "a"},
    };
    for (const auto& [path, parent, stripped] : cases) {
        EXPECT_EQ(ParentDir(path), parent);
        EXPECT_EQ(StripTrailingBackslash(path), stripped);
    }
    EXPECT_TRUE(SameFolder("/Daten/a", "\\daten\\A\\"));
    EXPECT_FALSE(SameFolder("/Daten/a", "/Daten/ab"));
}
