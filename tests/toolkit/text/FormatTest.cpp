#include "toolkit/text/Format.h"

#include "support/Test.h"
#include "toolkit/text/Dates.h"
#include "toolkit/text/Numbers.h"

TEST(Format, FillsPlaceholdersAndSurvivesWrongOnes) {
    const std::pair<const char*, const char*> cases[] = {
        {"%s: %d%%", "a%s: 42%"}, {"%1:d %0:s %d", "42 a%s 42"},       {"[%-4s|%5.3d]", "[a%s |  042]"},
        {"%1:.4x", "002A"},       {"%d %s %s %9:s", "a%s 42 %s %9:s"}, {"100 % %q %", "100 % %q %"},
    };
    for (const auto& [format, text] : cases)
        EXPECT_EQ(Format(format, "a%s", 42), text);
}

TEST(Numbers, IntegersAreReadWithinTheirRange) {
    const std::pair<QString, std::optional<int>> cases[] = {
        {" -12", -12},      {"$FF", 255}, {"0x10", 16}, {"$FFFFFFFF", -1}, {"-2147483648", INT_MIN},
        {"2147483648", {}}, {"12 ", {}},  {"", {}},     {"$", {}},         {"1a", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(TryStrToInt(text), value) << text;
}

TEST(Numbers, FractionsFollowTheSettings) {
    EXPECT_EQ(FormatGrouped(-1234567.125, 2), "-1.234.567,13");
    EXPECT_EQ(FormatFixed(2.675, 2), "2,68");
    EXPECT_EQ(FormatFixed(-0.001, 2), "0,00");
    EXPECT_EQ(FormatGrouped(1536, 0, TFormatSettings::FromLocale(QLocale("en_US"))), "1,536");
    EXPECT_EQ(TryStrToFloat(u"3,5"), 3.5);
    EXPECT_EQ(TryStrToFloat(u"3.5"), std::nullopt);
}

TEST(Dates, AreWrittenAndReadBack) {
    const QDateTime moment({2024, 2, 9}, {6, 0, 5});
    EXPECT_EQ(FormatDateTime("YYYY-MM-DD 'um' hh:mm:ss", moment), "2024-02-09 um 06:00:05");
    EXPECT_EQ(TryStrToDateTime(DateTimeToStr(moment)), moment);
    EXPECT_EQ(TryStrToDate(u"1.1.0001"), QDate(1, 1, 1));
    EXPECT_EQ(TryStrToDate(u"30.2.2024"), std::nullopt);
    EXPECT_EQ(FromSerialDate(ToSerialDate(moment)), moment);
    EXPECT_EQ(FromSerialDate(-1.25), QDateTime({1899, 12, 29}, {6, 0}));
}
