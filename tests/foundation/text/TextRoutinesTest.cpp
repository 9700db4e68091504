#include "foundation/text/Affixes.h"
#include "foundation/text/Compose.h"
#include "foundation/text/FileFilters.h"
#include "foundation/text/Identifiers.h"
#include "foundation/text/Lists.h"
#include "foundation/text/Params.h"
#include "foundation/text/Replace.h"
#include "foundation/text/Search.h"
#include "foundation/text/Split.h"
#include "foundation/text/UrlChars.h"
#include "foundation/text/Versions.h"
#include "support/Test.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

TEST(Affixes, IgnoreCaseAndTreatEmptyTextsDifferently) {
    EXPECT_TRUE(StrBeginsWith("Äpfel", "äP"));
    EXPECT_TRUE(StrBeginsWith({}, ""));
    EXPECT_TRUE(StrEndsWithAny("menu.JIX", {".jxd", ".jix"}));
    EXPECT_EQ(IncludeTrailingChar(u'x', "aX"), "aX");
    EXPECT_EQ(IncludeTrailingChar(u'x', ""), "");
    EXPECT_EQ(IncludeTrailingText(".tra", ""), ".tra");
    EXPECT_EQ(WithoutLeadingText("JixO_Tree", "jixo_"), "Tree");
    EXPECT_EQ(WithoutTrailingText("a", "longer a"), "a");

    QString text = "abcd";
    EXPECT_FALSE(RemoveTextAt(text, 9, "d"));
    EXPECT_TRUE(RemoveTextAt(text, 2, "BC"));
    EXPECT_EQ(text, "ad");
}

TEST(Search, PositionsCountFromOne) {
    EXPECT_EQ(PosText("B", "abab"), 2);
    EXPECT_EQ(PosTextFrom("AB", "abab", 2), 3);
    EXPECT_EQ(PosTextFrom("a", "abab", 5), 0);
    EXPECT_EQ(LastPosText("AB", "abab"), 3);
    EXPECT_EQ(LastPosOfCharUpTo(u'B', "abab", 3), 2);
    EXPECT_EQ(PosOfNthCharFromEnd(u'a', "abab", 2), 1);
    EXPECT_EQ(PosOfNthCharFromEnd(u'a', "abab", 3), 0);
    EXPECT_EQ(PosOfNthCharFrom(-4, 2, u'b', "abab"), 4);
    EXPECT_EQ(PosOfAnyChar("Ab", "abab"), 2);
    EXPECT_FALSE(TextContains("abab", ""));
    EXPECT_EQ(LastDigitGroup("a12b345c"), "345");
    EXPECT_EQ(LastDigitGroupBefore("a12b345c", 4), "12");
    EXPECT_EQ(LastDigitGroup("abc"), "");
}

TEST(Search, WildcardsMatchTheWholeText) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"*.TXT", "a.b.txt", true}, {"a*b*c", "abxbcc", true}, {"a?c", "ac", false}, {"a*", "a", true},
        {"a", "ab", false},         {"*", "", true},           {"**", "", false},    {"", "a", false}};
    for (const auto& [mask, text, expected] : cases)
        EXPECT_EQ(MatchWildcard(mask, text), expected) << mask << " on " << text;
    EXPECT_FALSE(MatchWildcard("a?", "ab", u'*', {}));
}

TEST(Replace, MatchesNeverOverlapAndKeepTheRestAsItWas) {
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("a-a-a", "a", "bb", 1), "bb-a-a");
    EXPECT_EQ(ReplaceAll("İXÄbCx", "äBc", "", 0, true), "İXx");
    EXPECT_EQ(ReplaceAll("A", "a", "a", 0, true), "A");
    EXPECT_EQ(ReplaceUnescapedChar("&A&&B&&&", u'&', "_"), "_A&B&_");
}

TEST(Replace, SeveralTextsTakeOnePass) {
    EXPECT_EQ(ReplaceMulti("aab", {"ab", "a"}, {"1", "2"}), "21");
    EXPECT_EQ(ReplaceMulti("ab", {"a", "b"}, {"b", "a"}), "ba");
    EXPECT_EQ(ReplaceMulti("İXaB", {"Ab"}, {"c"}, false), "İXc");
    EXPECT_EQ(ReplaceMulti("abc", {"", "", "b"}, {"x", "y", "z"}), "azc");
    EXPECT_EQ(ReplaceMulti("abc", {"a", "b"}, {"x"}), "abc");
}

TEST(Split, TheTwoFormsDifferInTheLastPart) {
    EXPECT_THAT(SplitByChar("a,,b,", u','), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitByText("aXXbxx", "xx"), ElementsAre("a", "b", ""));
    EXPECT_THAT(SplitByChar("", u','), IsEmpty());
    EXPECT_THAT(SplitByText("", ","), IsEmpty());
    EXPECT_EQ(ExtractLastParts("C:\\A\\B\\", u'\\', 2), "A\\B");
    EXPECT_EQ(ExtractLastParts("C:\\A\\", u'\\', 5), "C:\\A");
}

TEST(Split, FiltersGainOrLoseTheirMasks) {
    const QString filter = "Texte (*.txt)|*.txt|Alle|*.*|Rest";
    EXPECT_EQ(FilterToStringPairs(filter, false).Text(), "Texte=*.txt\r\nAlle=*.*\r\n");
    EXPECT_EQ(FilterToStringPairs(filter, true).Text(), "Texte (*.txt)=*.txt\r\nAlle (*.*)=*.*\r\n");
}

TEST(Compose, NumbersFileNames) {
    EXPECT_EQ(InsertNumberBeforeExt("a.b.jpg", 7, 3, "_"), "a.b_007.jpg");
    EXPECT_EQ(InsertNumberBeforeExt("Bild", 1234, 2, "_"), "Bild_1234");
    EXPECT_EQ(InsertNumberBeforeExt("Bild.jpg", 7, 0, "_"), "Bild.jpg");
}

TEST(Compose, QuotesCsvFieldsOnlyWhenNeeded) {
    EXPECT_EQ(QuoteCSVField("a\r\nb", ";", "\""), "a\r\nb;");
    EXPECT_EQ(QuoteCSVField("a;\"b", ";", "\""), "\"a;\"\"b\";");
    EXPECT_EQ(QuoteCSVField("a\\\r\n'", ";", "'", true), "'a\\\\\\n''';");
    EXPECT_EQ(QuoteCSVField("a", ";", "", true), "a;");
}

TEST(Lists, IgnoreCase) {
    QStringList items{"a", "", "A", "", "a2", "a"};
    NumberDuplicates(items, true, "_");
    EXPECT_THAT(items, ElementsAre("a", "", "A_2", "", "a2", "a_3"));
    EXPECT_EQ(AddUniqueString(items, "A2"), -1);
    EXPECT_TRUE(DeleteStringsFoundIn(items, {"", "A"}));
    EXPECT_TRUE(DeleteStringStartingWith(items, "a_"));
    EXPECT_THAT(items, ElementsAre("a2", "a_3"));
    EXPECT_EQ(IndexOfValueText({"x", "k=V=w"}, "v=W"), 1);
}

TEST(Identifiers, AreAsciiAndUnique) {
    EXPECT_TRUE(IsValidIdentifier("_a1.b", true));
    for (const char* text : {"", "1a", "a.b", "ä", "a b"})
        EXPECT_FALSE(IsValidIdentifier(text)) << text;
    const QRegularExpression form("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}[a-zA-Z]{10}$");
    EXPECT_TRUE(CreateUniqueID().contains(form));
    EXPECT_NE(CreateUniqueID(), CreateUniqueID());
}

TEST(Versions, CompareByParts) {
    const QStringList ascending{"", "1", "1.9", "1.10", "2.0", "2.0A", "2.0b", "2.0.1", "10"};
    for (qsizetype a = 0; a < ascending.size(); ++a) {
        for (qsizetype b = 0; b < ascending.size(); ++b)
            EXPECT_EQ(VersionLess(ascending[a], ascending[b]), a < b) << ascending[a] << " and " << ascending[b];
    }
    EXPECT_FALSE(VersionLess("1.0", "1.0.0"));
    EXPECT_FALSE(VersionLess("1.0.0", "1.0"));
}

TEST(UrlChars, ReportTheFirstBadCharacter) {
    EXPECT_EQ(CheckUrlChars("a/b c", true).BadPos, 4);
    EXPECT_EQ(CheckUrlChars("a/b", false).BadPos, 2);
    EXPECT_EQ(CheckUrlChars("aä", true).BadPos, 2);
    EXPECT_EQ(CheckUrlChars("a@b", true, "@").BadPos, 2);
    EXPECT_EQ(CheckUrlChars("a?b=c#d", true, {}, ufQuery).BadPos, 6);
    EXPECT_TRUE(CheckUrlChars("a?b=c#d", true, {}, ufQuery | ufFragment));
    EXPECT_FALSE(CheckUrlChars("", true));
}

TEST(Params, StartAsTheArgumentsOfTheProcess) {
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        EXPECT_THAT(Params(), Contains(argument));
    EXPECT_FALSE(Params().contains(QCoreApplication::arguments().first()));
}

TEST(Params, KnowSwitchesAndValues) {
    const QScopedValueRollback restore(
        Params(), {"", "--file=x", "/FILE=c:\\a=b", "file=2", "-About", "e=", "q=\"a b\"", "h=\"a", "one=\""});
    EXPECT_EQ(GetParamValue("file"), "c:\\a=b");
    EXPECT_TRUE(HasParam("about"));
    EXPECT_TRUE(ParamMatches(5, "about"));
    EXPECT_FALSE(HasParamValue("about"));
    EXPECT_FALSE(HasParam("file"));
    EXPECT_FALSE(HasParam(""));
    EXPECT_TRUE(HasParamValue("e"));
    EXPECT_EQ(GetParamValue("q"), "a b");
    EXPECT_EQ(GetParamValue("h"), "\"a");
    EXPECT_EQ(GetParamValue("one"), "");
}
