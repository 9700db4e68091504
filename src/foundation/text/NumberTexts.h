#pragma once

#include <QString>

#include <optional>

/// An amount of money, exact to four decimals.
struct TCurrency {
    qint64 TenThousandths = 0;

    auto operator<=>(const TCurrency&) const = default;
};

/// These read numbers in the user's format, with any thousand separators in them.
std::optional<qint64> TryStrToInt64Grouped(const QString& text);
std::optional<double> TryStrToFloatGrouped(const QString& text);
std::optional<TCurrency> TryStrToCurrGrouped(const QString& text);
int StrToIntGrouped(const QString& text, int fallback);
qint64 StrToInt64Grouped(const QString& text, qint64 fallback);
double StrToFloatGrouped(const QString& text, double fallback);
TCurrency StrToCurrGrouped(const QString& text, TCurrency fallback);

/// A number with foreign separators in the user's format, without grouping.
QString LocalizeNumberText(const QString& text, QChar groupChar, QChar decimalChar);
double StrToFloatSep(const QString& text, QChar groupChar, QChar decimalChar, double fallback);

/// `format` is a pattern such as "#,##0.0# kg": "0" is a digit, "#" a digit unless it is a needless zero, "." the
/// decimal separator, and a "," asks for grouping. Text around the digits is copied.
QString FormatFloatSep(const QString& format, QChar thousandSep, QChar decimalSep, double value);

/// A number as settings store it, "1,50" on every machine. Reading drops each ".".
QString FloatToIniStr(double value, int precision);
double IniStrToFloat(const QString& text, double fallback);

std::optional<int> TryStrToIntVal(const QString& text);
bool IsIntegerText(const QString& text, bool allowThousands);
bool IsHexText(const QString& text, bool allowHash);

/// Upper case, padded with zeros in front; nothing when a character is no hexadecimal digit.
std::optional<QString> NormalizeHexText(const QString& text, int minLength);
