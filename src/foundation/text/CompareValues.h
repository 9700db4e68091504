#pragma once

#include <QString>

/// What the cells of a column hold.
enum TContentType {
    ctUnknown,
    ctString,
    ctInteger,
    ctDate,
    ctTime,
    ctFloat,
    ctCurrency,
    ctTimeStamp,
    ctDateTime,
    ctBool,
    ctImageFileName,
    ctBlank,
    ctDateInterval
};

/// Where cells go that cannot be read as their column's type. Top and bottom hold in both directions.
enum TEmptyPos { epSmallest, epTop, epBottom };

/// Below 0 when `a` sorts before `b`. Integers, dates, floats and currency compare by value; every other kind,
/// times included, compares as text.
int CompareTextValues(const QString& a, const QString& b, TContentType kind, bool ascending = true,
                      TEmptyPos emptyPos = epSmallest);
