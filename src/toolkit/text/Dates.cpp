#include "toolkit/text/Dates.h"

#include <algorithm>
#include <cmath>

namespace {

const QDate DayZero(1899, 12, 30);
constexpr double MsecsPerDay = 24 * 60 * 60 * 1000;
constexpr double LastSerialDay = 2958465; // 9999-12-31

QString Padded(int value, qsizetype digits) {
    return QString::number(value).rightJustified(digits, u'0');
}

/// One run of a pattern letter; nothing for any other character.
std::optional<QString> DateTimeField(QChar letter, qsizetype count, const QDateTime& value) {
    const qsizetype digits = std::min<qsizetype>(count, 2);
    switch (letter.unicode()) {
    case u'd':
        return Padded(value.date().day(), digits);
    case u'm':
        return Padded(value.date().month(), digits);
    case u'y':
        return count <= 2 ? Padded(value.date().year() % 100, 2) : Padded(value.date().year(), 4);
    case u'h':
        return Padded(value.time().hour(), digits);
    case u'n':
        return Padded(value.time().minute(), digits);
    case u's':
        return Padded(value.time().second(), digits);
    case u'z':
        return Padded(value.time().msec(), count == 1 ? 1 : 3);
    default:
        return std::nullopt;
    }
}

/// The parts of `text` when each is a number of up to four digits.
QList<int> SplitNumbers(QStringView text, QChar separator) {
    QList<int> numbers;
    for (QStringView part : text.split(separator)) {
        part = part.trimmed();
        const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        if (part.isEmpty() || part.size() > 4 || !std::all_of(part.begin(), part.end(), isDigit))
            return {};
        numbers += part.toInt();
    }
    return numbers;
}

int NearestYear(int twoDigits) {
    const int earliest = QDate::currentDate().year() - 50;
    const int year = earliest / 100 * 100 + twoDigits;
    return year < earliest ? year + 100 : year;
}

} // namespace

double ToSerialDate(const QDateTime& value) {
    // Before day 0 the fraction still counts forward from midnight.
    const double days = DayZero.daysTo(value.date());
    return days + std::copysign(value.time().msecsSinceStartOfDay() / MsecsPerDay, days);
}

QDateTime FromSerialDate(double days) {
    if (!(std::abs(days) <= LastSerialDay + 1))
        return {};
    const double whole = std::trunc(days);
    const int msecs = int(std::min(std::round(std::abs(days - whole) * MsecsPerDay), MsecsPerDay - 1));
    return {DayZero.addDays(qint64(whole)), QTime::fromMSecsSinceStartOfDay(msecs)};
}

QString FormatDateTime(const QString& pattern, const QDateTime& value, const TFormatSettings& settings) {
    QString result;
    bool afterHours = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QChar letter = c.toLower();
        qsizetype count = 1;
        while (i + count < pattern.size() && pattern[i + count].toLower() == letter)
            ++count;

        if (const auto field = DateTimeField(letter == u'm' && afterHours ? QChar(u'n') : letter, count, value)) {
            result += *field;
            afterHours = letter == u'h';
            i += count - 1;
        } else if (c == u'"' || c == u'\'') {
            while (++i < pattern.size() && pattern[i] != c)
                result += pattern[i];
        } else {
            result += c == u'/' ? settings.DateSeparator : c == u':' ? settings.TimeSeparator : c;
        }
    }
    return result;
}

QString DateToStr(QDate date, const TFormatSettings& settings) {
    return FormatDateTime(settings.ShortDateFormat, date.startOfDay(), settings);
}

QString TimeToStr(QTime time, const TFormatSettings& settings) {
    return FormatDateTime(settings.LongTimeFormat, QDateTime(DayZero, time), settings);
}

QString DateTimeToStr(const QDateTime& value, const TFormatSettings& settings) {
    const QString date = DateToStr(value.date(), settings);
    return value.time() == QTime(0, 0) ? date : date + u' ' + TimeToStr(value.time(), settings);
}

std::optional<QDate> TryStrToDate(QStringView text, const TFormatSettings& settings) {
    QList<int> numbers = SplitNumbers(text, settings.DateSeparator);
    if (numbers.size() != 2 && numbers.size() != 3)
        return std::nullopt;

    const QString pattern = settings.ShortDateFormat.toLower();
    int year = QDate::currentDate().year();
    if (numbers.size() == 3) {
        const qsizetype position = pattern.indexOf(u'y') < pattern.indexOf(u'm') ? 0 : 2;
        year = numbers.takeAt(position);
        if (text.split(settings.DateSeparator)[position].trimmed().size() <= 2)
            year = NearestYear(year);
    }
    const bool dayFirst = pattern.indexOf(u'd') < pattern.indexOf(u'm');
    const QDate date(year, numbers[dayFirst ? 1 : 0], numbers[dayFirst ? 0 : 1]);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> TryStrToTime(QStringView text, const TFormatSettings& settings) {
    const QList<int> numbers = SplitNumbers(text, settings.TimeSeparator);
    if (numbers.isEmpty() || numbers.size() > 3)
        return std::nullopt;
    const QTime time(numbers[0], numbers.value(1), numbers.value(2));
    return time.isValid() ? std::optional(time) : std::nullopt;
}

std::optional<QDateTime> TryStrToDateTime(QStringView text, const TFormatSettings& settings) {
    text = text.trimmed();
    if (const auto date = TryStrToDate(text, settings))
        return QDateTime(*date, QTime(0, 0));

    const qsizetype blank = text.lastIndexOf(u' ');
    const auto date = blank < 0 ? DayZero : TryStrToDate(text.first(blank), settings);
    const auto time = TryStrToTime(text.sliced(blank + 1), settings);
    return date && time ? std::optional(QDateTime(*date, *time)) : std::nullopt;
}
