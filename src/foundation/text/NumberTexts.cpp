#include "foundation/text/NumberTexts.h"

#include "foundation/text/Replace.h"
#include "foundation/text/SmallValues.h"
#include "foundation/text/Split.h"
#include "toolkit/text/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double CurrencyScale = 10'000;
constexpr int DigitsPerGroup = 3;

const TFormatSettings& StoredFormat() {
    static const TFormatSettings settings{.DecimalSeparator = u',', .ThousandSeparator = u'.'};
    return settings;
}

QString Ungrouped(const QString& text) {
    return RemoveChar(text, FormatSettings().ThousandSeparator);
}

bool IsHexDigit(QChar c) {
    return IsDigitChar(c) || IsInRange(UpCaseLetter(c).unicode(), u'A', u'F');
}

QString WholePart(QString digits, const QString& pattern, QChar thousandSep) {
    if (digits == u"0")
        digits.clear();
    if (const qsizetype firstZero = pattern.indexOf(u'0'); firstZero >= 0)
        digits = digits.rightJustified(RemoveChar(pattern.sliced(firstZero), u',').size(), u'0');
    if (pattern.contains(u',') && !thousandSep.isNull()) {
        for (qsizetype at = digits.size() - DigitsPerGroup; at > 0; at -= DigitsPerGroup)
            digits.insert(at, thousandSep);
    }
    return digits;
}

QString FractionPart(QString digits, const QString& pattern, QChar decimalSep) {
    while (digits.size() > pattern.lastIndexOf(u'0') + 1 && digits.endsWith(u'0'))
        digits.chop(1);
    return digits.isEmpty() ? digits : decimalSep + digits;
}

} // namespace

std::optional<qint64> TryStrToInt64Grouped(const QString& text) {
    return TryStrToInt64(Ungrouped(text));
}

std::optional<double> TryStrToFloatGrouped(const QString& text) {
    return TryStrToFloat(Ungrouped(text));
}

std::optional<TCurrency> TryStrToCurrGrouped(const QString& text) {
    constexpr auto Limit = static_cast<double>(std::numeric_limits<qint64>::max());
    const std::optional<double> value = TryStrToFloatGrouped(text);
    if (!value || std::abs(*value * CurrencyScale) >= Limit)
        return std::nullopt;
    return TCurrency{std::llrint(*value * CurrencyScale)};
}

int StrToIntGrouped(const QString& text, int fallback) {
    return StrToIntDef(Ungrouped(text), fallback);
}

qint64 StrToInt64Grouped(const QString& text, qint64 fallback) {
    return TryStrToInt64Grouped(text).value_or(fallback);
}

double StrToFloatGrouped(const QString& text, double fallback) {
    return TryStrToFloatGrouped(text).value_or(fallback);
}

TCurrency StrToCurrGrouped(const QString& text, TCurrency fallback) {
    return TryStrToCurrGrouped(text).value_or(fallback);
}

QString LocalizeNumberText(const QString& text, QChar groupChar, QChar decimalChar) {
    return ReplaceMulti(text, {QString(decimalChar), QString(groupChar)},
                        {QString(FormatSettings().DecimalSeparator), QString()});
}

double StrToFloatSep(const QString& text, QChar groupChar, QChar decimalChar, double fallback) {
    return TryStrToFloat(LocalizeNumberText(text, groupChar, decimalChar)).value_or(fallback);
}

QString FormatFloatSep(const QString& format, QChar thousandSep, QChar decimalSep, double value) {
    static const QRegularExpression digitsOfPattern(R"((?=[,.]?[#0])([#0,]*)(?:\.([#0]*))?)");
    const QRegularExpressionMatch pattern = digitsOfPattern.match(format);
    if (!pattern.hasMatch())
        return FloatToStr(value, {.DecimalSeparator = decimalSep});

    const QString fractionPattern = pattern.captured(2);
    const QString fixed = FormatFixed(value, static_cast<int>(fractionPattern.size()), StoredFormat());
    const QString sign = fixed.startsWith(u'-') ? "-" : "";
    const auto [whole, fraction] = SplitAtText(fixed.sliced(sign.size()), StoredFormat().DecimalSeparator);
    return sign + format.first(pattern.capturedStart()) + WholePart(whole, pattern.captured(1), thousandSep) +
           FractionPart(fraction, fractionPattern, decimalSep) + format.sliced(pattern.capturedEnd());
}

QString FloatToIniStr(double value, int precision) {
    return FormatFixed(value, std::max(precision, 0), StoredFormat());
}

double IniStrToFloat(const QString& text, double fallback) {
    return TryStrToFloat(RemoveChar(text, StoredFormat().ThousandSeparator), StoredFormat()).value_or(fallback);
}

std::optional<int> TryStrToIntVal(const QString& text) {
    return TryStrToInt(text);
}

bool IsIntegerText(const QString& text, bool allowThousands) {
    return !text.contains(u' ') && TryStrToInt(allowThousands ? Ungrouped(text) : text).has_value();
}

bool IsHexText(const QString& text, bool allowHash) {
    return !text.isEmpty() &&
           std::ranges::all_of(text, [=](QChar c) { return IsHexDigit(c) || (allowHash && c == u'#'); });
}

std::optional<QString> NormalizeHexText(const QString& text, int minLength) {
    if (!std::ranges::all_of(text, IsHexDigit))
        return std::nullopt;
    return text.toUpper().rightJustified(minLength, u'0');
}
