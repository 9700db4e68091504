#include "foundation/system/Languages.h"

#include "foundation/tables/StringStrList.h"
#include "support/Test.h"

TEST(Languages, EveryLocaleGetsTheClosestCode) {
    const std::pair<QString, QString> cases[] = {
        {"de_DE", "0407"}, {"de_AT", "0c07"}, {"de_BE", "0407"}, {"en_US", "0409"},      {"pt_BR", "0416"},
        {"zh_TW", "0404"}, {"vi_VN", "042a"}, {"cy_GB", "0400"}, {"sr_Latn_RS", "081a"}, {"C", "0400"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_EQ(GetLocaleString(liLanguageCode, QLocale(locale)), code) << locale;
    EXPECT_TRUE(IsGermanLCID("0C07"));
    EXPECT_FALSE(IsGermanLCID("0409"));
}

TEST(Languages, TheListBeginsWithTheDefault) {
    TStringStrList list;
    FillLanguageList(list);
    EXPECT_THAT(list.Values(), SizeIs(144));
    EXPECT_EQ(list.IndexOf(DefaultLanguageCode), 0);
}
