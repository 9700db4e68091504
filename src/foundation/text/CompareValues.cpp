#include "foundation/text/CompareValues.h"

#include "foundation/text/FixedFormats.h"
#include "foundation/text/NumberTexts.h"
#include "foundation/text/SmallValues.h"
#include "toolkit/text/Dates.h"
#include "toolkit/text/Text.h"

namespace {

template <typename T>
int CompareRead(const std::optional<T>& a, const std::optional<T>& b, bool unreadableIsHigh) {
    if (a && b)
        return (*a > *b) - (*a < *b);
    const int order = CompareIntegers(a.has_value(), b.has_value());
    return unreadableIsHigh ? -order : order;
}

std::optional<QDate> ReadDate(const QString& text) {
    static const TFormatSettings settings = WithFixedFormats({});
    return TryStrToDate(text, settings);
}

/// Case decides only between texts that are otherwise equal, and then small letters come first.
int CompareAsText(const QString& a, const QString& b) {
    const int order = AnsiCompareText(a, b);
    return CompareIntegers(order != 0 ? order : b.compare(a), 0);
}

int CompareAscending(const QString& a, const QString& b, TContentType kind, bool unreadableIsHigh) {
    switch (kind) {
    case ctInteger:
        return CompareRead(TryStrToInt64Grouped(a), TryStrToInt64Grouped(b), unreadableIsHigh);
    case ctDate:
        return CompareRead(ReadDate(a), ReadDate(b), unreadableIsHigh);
    case ctFloat:
        return CompareRead(TryStrToFloatGrouped(a), TryStrToFloatGrouped(b), unreadableIsHigh);
    case ctCurrency:
        return CompareRead(TryStrToCurrGrouped(a), TryStrToCurrGrouped(b), unreadableIsHigh);
    default:
        return CompareAsText(a, b);
    }
}

} // namespace

int CompareTextValues(const QString& a, const QString& b, TContentType kind, bool ascending, TEmptyPos emptyPos) {
    const bool unreadableIsHigh = emptyPos == (ascending ? epBottom : epTop);
    const int order = CompareAscending(a, b, kind, unreadableIsHigh);
    return ascending ? order : -order;
}
