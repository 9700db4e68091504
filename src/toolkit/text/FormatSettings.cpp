#include "toolkit/text/FormatSettings.h"

#include <algorithm>

namespace {

QChar FirstOf(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.front();
}

QString DateOrder(const QString& qtPattern) {
    if (qtPattern.indexOf(u'y') < qtPattern.indexOf(u'M'))
        return "yyyy/mm/dd";
    return qtPattern.indexOf(u'M') < qtPattern.indexOf(u'd') ? "mm/dd/yyyy" : "dd/mm/yyyy";
}

} // namespace

TFormatSettings TFormatSettings::FromLocale(const QLocale& locale) {
    TFormatSettings settings;
    // A machine that names no locale gets the formats that go with the programs' German texts.
    if (locale.language() == QLocale::C)
        return settings;

    settings.DecimalSeparator = FirstOf(locale.decimalPoint(), settings.DecimalSeparator);
    settings.ThousandSeparator = FirstOf(locale.groupSeparator(), settings.ThousandSeparator);
    settings.CurrencyString = locale.currencySymbol();

    const QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    settings.ShortDateFormat = DateOrder(datePattern);
    const auto separator = std::find_if(datePattern.begin(), datePattern.end(), [](QChar c) { return c.isPunct(); });
    if (separator != datePattern.end())
        settings.DateSeparator = *separator;
    return settings;
}

TFormatSettings& FormatSettings() {
    static TFormatSettings settings = TFormatSettings::FromLocale(QLocale::system());
    return settings;
}
