#include "platform/Arguments.h"

#include "support/Test.h"

TEST(Arguments, OurOwnCommandLineKnowsNoEscapes) {
    EXPECT_THAT(SplitAtUnquotedBlanks(uR"( "C:\a b\x.exe"	root="D:\a b\"  "" file="open end)"),
                ElementsAre(R"(C:\a b\x.exe)", R"(root=D:\a b\)", "", "file=open end"));
}

TEST(Arguments, AJoinedLineIsReadAlikeByEitherRule) {
    const QStringList plain = {R"(root=C:\a b\)", R"(D:\)", "", R"(a b\\)", "a&b", "Ü"};
    EXPECT_EQ(SplitArguments(JoinArguments(plain)), plain);
    EXPECT_EQ(SplitAtUnquotedBlanks(JoinArguments(plain)), plain);

    const QStringList quoted = {R"(a" b)", R"(\")", R"("\)", R"(a\\"")"};
    EXPECT_EQ(SplitArguments(JoinArguments(quoted)), quoted);
}
