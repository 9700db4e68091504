#pragma once

#include "toolkit/text/Dates.h"
#include "toolkit/text/Text.h"

#include <cmath>

/// A truth value as the user sees it.
inline QString BoolToJaNein(bool value) {
    return value ? "Ja" : "Nein";
}

inline bool JaNeinToBool(const QString& text) {
    return SameText(text, u"Ja");
}

inline bool JaNeinToBool2(const QString& text) {
    return JaNeinToBool(text);
}

inline QString PointerToJaNein(const void* pointer) {
    return BoolToJaNein(pointer != nullptr);
}

/// A truth value as settings and projects store it.
inline QString BoolToIniStr(bool value) {
    return value ? "1" : "0";
}

/// Every text but "0" is true, the empty one too.
inline bool IniStrToBool(const QString& text) {
    return text != u"0";
}

constexpr int BoolToInt(bool value) {
    return value ? 1 : 0;
}

constexpr int CompareIntegers(qint64 a, qint64 b) {
    return (a > b) - (a < b);
}

constexpr bool IsInRange(qint64 value, qint64 min, qint64 max) {
    return min <= value && value <= max;
}

/// Picks the state icon of a check: 2 with errors, 1 with warnings only, else 0.
constexpr int ErrorWarningLevel(int errorCount, int warningCount) {
    return errorCount > 0 ? 2 : BoolToInt(warningCount > 0);
}

/// Rounds half away from zero.
inline qint64 RoundAway(double value) {
    return std::llround(value);
}

/// A duration as a moment counted from day 0, for showing it as a time.
inline QDateTime SecondsToDateTime(qint64 seconds) {
    constexpr double SecondsPerDay = 86400;
    return FromSerialDate(static_cast<double>(seconds) / SecondsPerDay);
}

/// These two know ASCII only.
constexpr bool IsDigitChar(QChar c) {
    return c >= u'0' && c <= u'9';
}

inline QChar UpCaseLetter(QChar c) {
    return c >= u'a' && c <= u'z' ? c.toUpper() : c;
}
