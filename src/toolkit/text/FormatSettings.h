#pragma once

#include <QLocale>
#include <QString>

/// How numbers and dates are written and read. The defaults are the German ones.
struct TFormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QChar DateSeparator = u'.';
    QChar TimeSeparator = u':';
    QString ShortDateFormat = "dd/mm/yyyy";
    QString ShortTimeFormat = "hh:nn";
    QString LongTimeFormat = "hh:nn:ss";
    QString CurrencyString = "€";

    static TFormatSettings FromLocale(const QLocale& locale);
};

/// The settings of this process: the user's locale until somebody changes them.
TFormatSettings& FormatSettings();
