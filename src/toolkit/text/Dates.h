#pragma once

#include "toolkit/text/FormatSettings.h"

#include <QDateTime>

#include <optional>

/// The stored form of a date and time: days since 1899-12-30, with the time of day as the fraction.
double ToSerialDate(const QDateTime& value);
QDateTime FromSerialDate(double days);

/// The pattern's letters, in either case: d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss, z, zzz; an m after hours
/// is minutes. "/" and ":" stand for the settings' separators, and quoted text is copied.
QString FormatDateTime(const QString& pattern, const QDateTime& value,
                       const TFormatSettings& settings = FormatSettings());

QString DateToStr(QDate date, const TFormatSettings& settings = FormatSettings());
QString TimeToStr(QTime time, const TFormatSettings& settings = FormatSettings());

/// The date alone at midnight.
QString DateTimeToStr(const QDateTime& value, const TFormatSettings& settings = FormatSettings());

/// Reads the numbers in the order of the short date format. A missing year is this year, and a year of two
/// digits lies within fifty years of it.
std::optional<QDate> TryStrToDate(QStringView text, const TFormatSettings& settings = FormatSettings());
std::optional<QTime> TryStrToTime(QStringView text, const TFormatSettings& settings = FormatSettings());

/// A date, a time (on day 0), or both with a blank between them.
std::optional<QDateTime> TryStrToDateTime(QStringView text, const TFormatSettings& settings = FormatSettings());
