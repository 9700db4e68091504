#include "toolkit/text/Numbers.h"

#include "toolkit/Exception.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int SignificantDigits = 15;

int DigitValue(QChar c) {
    const char16_t code = c.toLower().unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    return code >= u'a' && code <= u'f' ? code - u'a' + 10 : -1;
}

bool Take(QStringView& text, QStringView prefix) {
    if (!text.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

/// A hexadecimal number may fill all bits, so "$FFFFFFFF" is -1.
template <typename T>
std::optional<T> ParseInteger(QStringView text) {
    using TBits = std::make_unsigned_t<T>;
    while (text.startsWith(u' '))
        text = text.sliced(1);
    const bool negative = Take(text, u"-");
    if (!negative)
        Take(text, u"+");
    const bool hexadecimal = Take(text, u"$") || Take(text, u"0x") || Take(text, u"x");
    if (text.isEmpty())
        return std::nullopt;

    const int base = hexadecimal ? 16 : 10;
    const TBits limit =
        hexadecimal ? std::numeric_limits<TBits>::max() : TBits(std::numeric_limits<T>::max()) + negative;
    TBits value = 0;
    for (const QChar c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base || value > (limit - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return T(negative ? 0 - value : value);
}

} // namespace

std::optional<int> TryStrToInt(QStringView text) {
    return ParseInteger<int>(text);
}

std::optional<qint64> TryStrToInt64(QStringView text) {
    return ParseInteger<qint64>(text);
}

int StrToIntDef(QStringView text, int fallback) {
    return TryStrToInt(text).value_or(fallback);
}

int StrToInt(QStringView text) {
    if (const auto value = TryStrToInt(text))
        return *value;
    throw EConvertError(QString("'%1' ist kein gültiger Integer-Wert").arg(text));
}

QString IntToHex(quint64 value, int digits) {
    return QString::number(value, 16).toUpper().rightJustified(digits, u'0');
}

std::optional<double> TryStrToFloat(QStringView text, const TFormatSettings& settings) {
    if (settings.DecimalSeparator != u'.' && text.contains(u'.'))
        return std::nullopt;
    bool ok = false;
    const double value = text.toString().replace(settings.DecimalSeparator, u'.').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString FloatToStr(double value, const TFormatSettings& settings) {
    return QString::number(value, 'G', SignificantDigits).remove(u'+').replace(u'.', settings.DecimalSeparator);
}

QString FormatFixed(double value, int decimals, const TFormatSettings& settings) {
    // 2.675 is stored as 2.67499...; the nudge makes it round as it is written.
    const double nudged = value == std::trunc(value) ? value : std::nextafter(value, 2 * value);
    QString text = QString::number(nudged, 'f', decimals);
    if (text.toDouble() == 0)
        text.remove(u'-');
    return text.replace(u'.', settings.DecimalSeparator);
}

QString FormatGrouped(double value, int decimals, const TFormatSettings& settings) {
    QString text = FormatFixed(value, decimals, settings);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeEnd = decimals > 0 ? text.size() - decimals - 1 : text.size();
    for (qsizetype i = wholeEnd - 3; i > firstDigit; i -= 3)
        text.insert(i, settings.ThousandSeparator);
    return text;
}
