#include "foundation/settings/QivMemIniFile.h"
#include "foundation/tables/BooleanList.h"
#include "foundation/tables/IntegerIntList.h"
#include "foundation/tables/StringIntList.h"
#include "foundation/tables/StringStrList.h"
#include "support/Test.h"
#include "toolkit/xml/XmlDocument.h"

#include <QTreeWidget>

#include <climits>

TEST(IntegerList, FindsGapsAndRuns) {
    TIntegerList list{7, 2, 1, 3};
    EXPECT_THROW(list.NextFreeValue(0), EInvalidOperation);
    EXPECT_EQ(list.NextValue(3), 7);
    EXPECT_THAT(list.FindMissingNumbers(0, 0, false, true), ElementsAre(0, 4, 5, 6));
    list.Sort();
    EXPECT_THAT(list.GetConnectedNumbers(), ElementsAre("1-3 (3)", "7"));
    list.Insert(1, 2);
    EXPECT_EQ(list.NextFreeValue(0), 4);
    EXPECT_EQ(list.NextFreeValue(6), 8);
    EXPECT_EQ(list.NextFreeValue(INT_MAX), std::nullopt);
    EXPECT_EQ(list.IndexOf(2, 2), 2);
}

TEST(IntegerList, ReadsTextAndGrowsOnDemand) {
    TIntegerList list;
    list.FromString("1,x,,3,", 0, false);
    EXPECT_EQ(list.ToString(), "1,0,0,3");
    list.FromString("1,x, 2,3,", 0, true);
    EXPECT_EQ(list.IncValue(3), 1);
    EXPECT_THAT(list, ElementsAre(1, 3, 0, 1));
    EXPECT_THROW(list.GetValue(4), EInvalidOperation);
}

TEST(IntegerIntList, KeepsItsPairsTogether) {
    TIntegerIntList list;
    EXPECT_EQ(list.MaxValue2(), -1);
    list.Assign({9});
    EXPECT_EQ(list.IncValue2Def(0, 50), 1);
    EXPECT_EQ(list.IncValue2Def(4, 50), 50);
    list.Sort();
    EXPECT_EQ(list.ToString(), "4;50\r\n9;1\r\n");
}

TEST(BooleanList, InsertingOverwritesAndTheIniFormRoundTrips) {
    TBooleanList list;
    list.InsertValue(3, true);
    list.InsertValue(1, true);
    EXPECT_EQ(list.Text(), "Nein\r\nJa\r\nNein\r\nJa\r\n");

    TQivMemIniFile ini({});
    TBooleanList loaded(9, true);
    loaded.SaveToIni(ini, "s");
    list.SaveToIni(ini, "s");
    loaded.LoadFromIni(ini, "s");
    EXPECT_EQ(loaded, list);
}

TEST(StringStrList, KeysIgnoreCaseAndMayRepeat) {
    TStringStrList list;
    EXPECT_EQ(list.AddUnique("ABC", "first"), -1);
    EXPECT_EQ(list.AddUnique("abc", "ignored"), 0);
    list.Add("abc", true);
    EXPECT_TRUE(list.SetValue("Äpfel", ""));
    list.Add("Birne", 12);
    EXPECT_EQ(list.GetValue("abc"), "first");
    EXPECT_EQ(list.GetValuePartDef("IRN", ""), "12");
    EXPECT_EQ(list.IndexOfValue("FIRST"), -1);

    list.Sort();
    EXPECT_EQ(list.Text(), "abc=1\r\nABC=first\r\nÄpfel=\r\nBirne=12\r\n");
    list.SortValues();
    EXPECT_THAT(list.Values(), ElementsAre("", "1", "12", "first"));
}

TEST(StringStrList, SurvivesEachOfItsForms) {
    const TStringStrList list{{"0407", "\"German.tra\""}, {"a=b", ""}};
    TStringStrList fromIni{{"old", "old"}}, fromXml = fromIni, fromView = fromIni;

    TQivMemIniFile ini({});
    list.SaveToIni(ini, "Lng");
    EXPECT_THAT(ini.ReadSectionValues("LngKeys"), ElementsAre("Count=2", "0=0407", "1=a=b"));
    fromIni.LoadFromIni(ini, "Lng");

    const TXmlDocument xml;
    list.SaveToXML(xml.Root());
    EXPECT_EQ(xml.Root().Find("Item1").Attribute("Key"), "a=b");
    fromXml.LoadFromXML(xml.Root());

    QTreeWidget view;
    list.ToListView(view);
    fromView.FromListView(view);
    EXPECT_THAT((std::array{fromIni, fromXml, fromView}), testing::Each(list));
}

TEST(StringIntList, AddsUniquelyAndWritesCommaText) {
    TStringIntList list;
    EXPECT_EQ(list.AddUnique("a", 1), 0);
    EXPECT_EQ(list.AddUnique("A", 2), -1);
    list.SetCommaTextWithInt("21|b,\"no number\"");
    list.IncValue("B");
    EXPECT_EQ(list.AddUniqueValueReplace("c d", 0), 2);
    EXPECT_EQ(list.CommaTextWithInt(), "1|a,22|b,\"0|c d\"");
    EXPECT_THROW(list.SetCommaTextWithInt("x|y"), EConvertError);
}

TEST(StringIntList, AShorterListLeavesNoStaleEntries) {
    TQivMemIniFile ini({});
    ini.SetStrings({"[s]", "Other=1", "n0=bad", "n1=x;y", "n2=a;b;3"});
    TStringIntList list;
    list.LoadFromIni(ini, "s", "n");
    EXPECT_EQ(list.Text(), "a;b=3\r\n");
    list.SaveToIni(ini, "s", "n");
    EXPECT_THAT(ini.ReadSectionValues("s"), ElementsAre("Other=1", "n0=a;b;3"));
}
