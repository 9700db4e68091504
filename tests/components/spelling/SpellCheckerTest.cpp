#include "components/spelling/SpellChecker.h"

#include "components/spelling/Thesaurus.h"
#include "support/Test.h"

TEST(SpellChecker, RemembersWordsAndCorrectionsButNotWhatWasIgnored) {
    const TTempDir dir;
    {
        TSpellChecker checker(dir.Path());
        EXPECT_TRUE(checker.Accepts("Größe"));
        EXPECT_FALSE(checker.Accepts("Lümid"));
        EXPECT_THAT(checker.Suggestions("Fehlar"), Contains("Fehler"));
        checker.AddWord("Lümid");
        checker.Ignore("Xqzt");
        checker.Learn("Fehlar", "Irrtum");
        EXPECT_TRUE(checker.Accepts("Lümid"));
        EXPECT_TRUE(checker.Accepts("Xqzt."));
    }
    TSpellChecker checker(dir.Path());
    EXPECT_TRUE(checker.Accepts("Lümid"));
    EXPECT_FALSE(checker.Accepts("Xqzt"));
    EXPECT_EQ(checker.Suggestions("Fehlar").value(0), "Irrtum");
}

TEST(SpellChecker, PrefersTheDictionaryFolderAndPassesEverythingWithoutADictionary) {
    const TTempDir dir;
    dir.Write("de_DE.aff", "SET ISO8859-1\n");
    dir.Write("de_DE.dic", "1\nB\xE4r\n");
    TSpellChecker checker(dir.Path());
    EXPECT_TRUE(checker.Accepts("Bär"));
    EXPECT_FALSE(checker.Accepts("Haus"));

    checker.SetSettings({.Dictionary = "missing"});
    EXPECT_TRUE(checker.Accepts("Haus"));
    EXPECT_FALSE(TSpellChecker(dir.Path()).HasDictionary());
}

TEST(Thesaurus, FindsMeaningsAndSurvivesAMissingIndex) {
    TThesaurus thesaurus({});
    EXPECT_THAT(thesaurus.Lookup("Gebäude"), Contains(Contains("Bauwerk")));
    EXPECT_THAT(thesaurus.Lookup("Xqzt"), IsEmpty());
    EXPECT_THAT(thesaurus.Lookup(""), IsEmpty());

    const TTempDir dir;
    dir.Write("th_de_DE_v2.dat");
    EXPECT_THAT(TThesaurus(dir.Path()).Lookup("Haus"), IsEmpty());
}
