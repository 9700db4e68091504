#pragma once

#include "toolkit/text/FormatSettings.h"

#include <optional>

/// Leading blanks, a sign, then decimal digits or hexadecimal ones after "$", "0x" or "x".
std::optional<int> TryStrToInt(QStringView text);
std::optional<qint64> TryStrToInt64(QStringView text);
int StrToIntDef(QStringView text, int fallback);

/// Throws EConvertError.
int StrToInt(QStringView text);

/// Upper-case digits, padded with zeros to at least `digits`.
QString IntToHex(quint64 value, int digits);

/// Takes the settings' decimal separator and no thousand separators.
std::optional<double> TryStrToFloat(QStringView text, const TFormatSettings& settings = FormatSettings());

/// Up to 15 significant digits, without trailing zeros.
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings());

/// "1234,50" and "1.234,50"; a half rounds away from zero.
QString FormatFixed(double value, int decimals, const TFormatSettings& settings = FormatSettings());
QString FormatGrouped(double value, int decimals = 0, const TFormatSettings& settings = FormatSettings());
