#pragma once

#include <QDateTime>
#include <QStringList>

// Reading dates by a picture such as "DD.MM.YYYY" or "YYYYMMDD[HHNN]". The letters Y, M, D, H, N, S and Z, in either
// case, stand for digits: a run for exactly that many, a single letter for a whole number. Brackets enclose an
// optional part, and any other character skips one character of the input, whatever that is.
// A text that does not fit throws EConvertError.

bool IsDateFormatLetter(QChar c);

/// One line such as "Y=2024" for each letter.
QStringList ExtractValuesByFormat(const QString& format, const QString& input);

/// `yearBase` is added to a year of two digits. Without a year the result lies on day 0.
QDateTime StrToDateTimeByFormat(const QString& format, const QString& text, int yearBase = 2000);
QDateTime StrToDateTimeByFormatDef(const QString& format, const QString& text, const QDateTime& fallback);

/// `outFormat` is a pattern of FormatDateTime.
QString ReformatDateTimeText(const QString& inFormat, const QString& text, const QString& outFormat,
                             bool emptyStaysEmpty);
