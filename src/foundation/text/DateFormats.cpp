#include "foundation/text/DateFormats.h"

#include "foundation/text/SmallValues.h"
#include "toolkit/Exception.h"
#include "toolkit/text/Dates.h"
#include "toolkit/text/Format.h"
#include "toolkit/text/Numbers.h"
#include "toolkit/text/StringList.h"

#include <algorithm>

namespace {

constexpr int LastYear = 9999;

/// Walks a picture and its input side by side.
class TPictureReader {
public:
    TPictureReader(const QString& format, const QString& input) : FFormat(format), FInput(input) {}

    QStringList Read() {
        while (FInFormat < FFormat.size()) {
            const QChar c = UpCaseLetter(FFormat[FInFormat]);
            if (IsDateFormatLetter(c)) {
                ReadValue(c);
            } else if (c == u'[') {
                ReadOption();
            } else {
                ++FInFormat;
                ++FInInput;
            }
        }
        return FValues;
    }

private:
    void ReadValue(QChar letter) {
        const QString name = letter;
        if (IndexOfName(FValues, name) >= 0)
            throw EConvertError(Format("Format \"%s\" enthält den Wert \"%s\" mehrfach.", FFormat, name));

        qsizetype run = 0;
        for (; FInFormat < FFormat.size() && UpCaseLetter(FFormat[FInFormat]) == letter; ++FInFormat)
            ++run;
        const QString value = FInput.mid(FInInput, run == 1 ? WidthOfNumber() : run);
        if (run > 1 && value.size() < run)
            throw EConvertError(Format("Format \"%s\" stimmt nicht mit der Eingabe \"%s\" überein.", FFormat, FInput));
        if (!std::ranges::all_of(value, IsDigitChar))
            throw EConvertError(Format("Extrahierter Wert \"%s\" ist keine Zahl (Format: \"%s\").", value, name));

        if (!value.isEmpty())
            FValues.append(name + u'=' + value);
        FInInput += value.size();
    }

    qsizetype WidthOfNumber() const {
        qsizetype end = FInInput + 1;
        while (end < FInput.size() && IsDigitChar(FInput[end]))
            ++end;
        return end - FInInput;
    }

    /// The optional part is present only when everything after it fits as well.
    void ReadOption() {
        const qsizetype close = FFormat.indexOf(u']', FInFormat);
        if (close < 0)
            throw EConvertError(Format("Option in Format \"%s\" nicht abgeschlossen.", FFormat));
        try {
            const QString rest = QString(FFormat).remove(close, 1).sliced(FInFormat + 1);
            FValues += ExtractValuesByFormat(rest, FInput.mid(FInInput));
            FInFormat = FFormat.size();
        } catch (const EConvertError&) {
            FInFormat = close + 1;
        }
    }

    QString FFormat;
    QString FInput;
    qsizetype FInFormat = 0;
    qsizetype FInInput = 0;
    QStringList FValues;
};

} // namespace

bool IsDateFormatLetter(QChar c) {
    return QStringView(u"YMDHNSZ").contains(UpCaseLetter(c));
}

QStringList ExtractValuesByFormat(const QString& format, const QString& input) {
    return TPictureReader(format, input).Read();
}

QDateTime StrToDateTimeByFormat(const QString& format, const QString& text, int yearBase) {
    const QStringList values = ExtractValuesByFormat(format, text);
    const auto number = [&](QStringView letter, int fallback) {
        const QString digits = ValueOfName(values, letter);
        return digits.isEmpty() ? fallback : StrToInt(digits);
    };

    const int year = number(u"Y", 0) + (ValueOfName(values, u"Y").size() == 2 ? yearBase : 0);
    QDateTime result = FromSerialDate(0);
    const QDate date = year > 0 ? QDate(year, number(u"M", 1), number(u"D", 1)) : result.date();
    if (!date.isValid() || year > LastYear)
        throw EConvertError(Format("\"%s\" ist kein gültiges Datum.", text));
    const QTime time(number(u"H", 0), number(u"N", 0), number(u"S", 0), number(u"Z", 0));
    if (!time.isValid())
        throw EConvertError(Format("\"%s\" ist keine gültige Uhrzeit.", text));

    result.setDate(date);
    result.setTime(time);
    return result;
}

QDateTime StrToDateTimeByFormatDef(const QString& format, const QString& text, const QDateTime& fallback) {
    try {
        return text.isEmpty() ? fallback : StrToDateTimeByFormat(format, text);
    } catch (const EConvertError&) {
        return fallback;
    }
}

QString ReformatDateTimeText(const QString& inFormat, const QString& text, const QString& outFormat,
                             bool emptyStaysEmpty) {
    if (text.isEmpty() && emptyStaysEmpty)
        return {};
    return FormatDateTime(outFormat, StrToDateTimeByFormat(inFormat, text));
}
