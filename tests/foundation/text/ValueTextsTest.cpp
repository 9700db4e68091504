#include "foundation/text/CompareValues.h"
#include "foundation/text/DateFormats.h"
#include "foundation/text/FixedFormats.h"
#include "foundation/text/NumberTexts.h"
#include "support/Test.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Dates.h"

#include <QScopedValueRollback>

namespace {

/// Runs with German separators.
class ValueTexts : public testing::Test {
    QScopedValueRollback<TFormatSettings> FGerman{FormatSettings(), {}};
};

QString ErrorOf(const QString& format, const QString& text) {
    try {
        StrToDateTimeByFormat(format, text);
        return {};
    } catch (const EConvertError& error) {
        return error.Message();
    }
}

QStringList Sorted(QStringList cells, TContentType kind, bool ascending, TEmptyPos emptyPos = epSmallest) {
    std::stable_sort(cells.begin(), cells.end(), [=](const QString& a, const QString& b) {
        return CompareTextValues(a, b, kind, ascending, emptyPos) < 0;
    });
    return cells;
}

} // namespace

TEST_F(ValueTexts, FixedFormatsHoldInAnyLocale) {
    FormatSettings() = TFormatSettings::FromLocale(QLocale("en_US"));
    FixFormatSettings();
    EXPECT_EQ(DateToStr({2024, 12, 3}), "03.12.2024");
    EXPECT_EQ(TryStrToDate(u"3.12.2024"), QDate(2024, 12, 3));
    EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
    EXPECT_EQ(WithFixedFormats({.DecimalSeparator = u'.', .ThousandSeparator = u'.'}).DecimalSeparator, u',');
}

TEST_F(ValueTexts, DatesAreReadByTheirPicture) {
    const char* cases[][3] = {
        {"DD.MM.YYYY", "24/12/2023 and more", "2023-12-24 00:00"},
        {"d.m.yy", "3.11.87", "2087-11-03 00:00"},
        {"YYYYMMDD[HHNN]", "202303260230", "2023-03-26 02:30"},
        {"YYYYMMDD[HHNN]", "2023122418", "2023-12-24 00:00"},
        {"[DD.]MM.YYYY", "12.2023", "2023-12-01 00:00"},
        {"HH:NN", "07:45", "1899-12-30 07:45"},
        {"YYYY-M-D", "2023", "2023-01-01 00:00"},
    };
    for (const auto& [format, text, expected] : cases)
        EXPECT_EQ(ReformatDateTimeText(format, text, "yyyy-mm-dd hh:nn", true), expected) << format;
    EXPECT_EQ(ReformatDateTimeText("DD", "", "dd", true), "");
}

TEST_F(ValueTexts, DatesThatDoNotFitSayWhy) {
    EXPECT_EQ(ErrorOf("DD.MM.YYYY", "24.12.23"),
              R"(Format "DD.MM.YYYY" stimmt nicht mit der Eingabe "24.12.23" überein.)");
    EXPECT_EQ(ErrorOf("DD.dd", "24.12"), R"(Format "DD.dd" enthält den Wert "D" mehrfach.)");
    EXPECT_EQ(ErrorOf("mm", "1x"), R"(Extrahierter Wert "1x" ist keine Zahl (Format: "M").)");
    EXPECT_EQ(ErrorOf("DD[MM", "2412"), R"(Option in Format "DD[MM" nicht abgeschlossen.)");
    for (const char* text : {"31.4.2023 0", "1.1.2023 24", "1.1.99999999999 0"})
        EXPECT_NE(ErrorOf("D.M.Y H", text), "") << text;
    EXPECT_EQ(StrToDateTimeByFormatDef("YYYY", "x", FromSerialDate(5)), FromSerialDate(5));
}

TEST_F(ValueTexts, NumbersAreReadWithSeparators) {
    EXPECT_EQ(StrToIntGrouped("1.234.567", -1), 1234567);
    EXPECT_EQ(StrToIntGrouped("5.000.000.000", -1), -1);
    EXPECT_EQ(StrToCurrGrouped("1.000,12345678", {}).TenThousandths, 10001235);
    EXPECT_EQ(StrToFloatSep("1,234.5", u',', u'.', 0), 1234.5);
    EXPECT_TRUE(IsIntegerText("$FF", false));
    EXPECT_FALSE(IsIntegerText(" 1", true));
    EXPECT_EQ(NormalizeHexText("ff", 6), "0000FF");
    EXPECT_EQ(NormalizeHexText("fg", 6), std::nullopt);
}

TEST_F(ValueTexts, NumbersAreWrittenByPattern) {
    const std::tuple<const char*, double, const char*> cases[] = {{"#,##0.00", -1234567.125, "-1'234'567,13"},
                                                                  {"0.0# kg", 1.5, "1,5 kg"},
                                                                  {"0.##", 2, "2"},
                                                                  {"Nr. 000", 7, "Nr. 007"},
                                                                  {"#.0", 0.5, ",5"},
                                                                  {"", 0.25, "0,25"}};
    for (const auto& [format, value, expected] : cases)
        EXPECT_EQ(FormatFloatSep(format, u'\'', u',', value), expected);
}

TEST_F(ValueTexts, CellsSortByTheirKind) {
    EXPECT_THAT(Sorted({"1.000", "999"}, ctInteger, true), ElementsAre("999", "1.000"));
    EXPECT_THAT(Sorted({"1,40", "1,20", "-3"}, ctCurrency, true), ElementsAre("-3", "1,20", "1,40"));
    EXPECT_THAT(Sorted({"1.2.2020", "31.12.2019"}, ctDate, true), ElementsAre("31.12.2019", "1.2.2020"));
    EXPECT_THAT(Sorted({"9:00", "10:00"}, ctTime, true), ElementsAre("10:00", "9:00"));
    EXPECT_THAT(Sorted({"Birne", "birne", "Äpfel"}, ctString, true), ElementsAre("Äpfel", "birne", "Birne"));
}

TEST_F(ValueTexts, UnreadableCellsKeepTheirPlaceInBothDirections) {
    const QStringList cells{"1", "", "2"};
    EXPECT_THAT(Sorted(cells, ctFloat, true, epTop), ElementsAre("", "1", "2"));
    EXPECT_THAT(Sorted(cells, ctFloat, false, epTop), ElementsAre("", "2", "1"));
    EXPECT_THAT(Sorted(cells, ctFloat, true, epBottom), ElementsAre("1", "2", ""));
    EXPECT_THAT(Sorted(cells, ctFloat, false, epBottom), ElementsAre("2", "1", ""));
    EXPECT_THAT(Sorted(cells, ctFloat, true), ElementsAre("", "1", "2"));
    EXPECT_THAT(Sorted(cells, ctFloat, false), ElementsAre("2", "1", ""));
}
