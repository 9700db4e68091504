#include "support/Test.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <numeric>

TEST(CommaText, QuotesOnlyWhatNeedsItAndReadsItBack) {
    const std::pair<QStringList, const char*> cases[] = {
        {{}, ""},
        {{""}, R"("")"},
        {{"a", "", "b", ""}, "a,,b,"},
        {{"a b", "c,d", "e\"f", "g\th"}, "\"a b\",\"c,d\",\"e\"\"f\",\"g\th\""},
    };
    for (const auto& [items, text] : cases) {
        EXPECT_EQ(ToCommaText(items), text);
        EXPECT_EQ(FromCommaText(QString(text)), items);
    }
    EXPECT_THAT(FromCommaText(u" a b , \"open"), ElementsAre("a", "b", "open"));
}

TEST(Lines, TakeEveryKindOfBreak) {
    EXPECT_THAT(TextToLines(u"a\r\nb\rc\n\nd\r\n"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_EQ(ToCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc\r\n");
}

TEST(Ansi, KeepsEveryByteAndMarksWhatItLacks) {
    QByteArray all(256, 0);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(ToAnsi(FromAnsi(all)), all);
    EXPECT_EQ(ToAnsi(u"€äŸЖ"), "\x80\xE4\x9F?");
}

TEST(AnsiCompareText, SortsLikeADictionary) {
    EXPECT_LT(AnsiCompareText(u"Äpfel", u"birne"), 0);
    EXPECT_EQ(AnsiCompareText(u"ÄPFEL", u"äpfel"), 0);
}
