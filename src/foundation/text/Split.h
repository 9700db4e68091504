#pragma once

#include <QStringList>

// Taking texts apart.

/// What stands before and after a separator.
struct TTextHalves {
    QString Left;
    QString Right;
};

/// Splits at the first separator; without one, everything is on the left.
TTextHalves SplitAtText(const QString& text, const QString& separator);
QString TextAfterChar(const QString& text, QChar c);

/// The last `count` parts: "C:\A\B\" and 2 give "A\B". A separator at the very end does not count.
QString ExtractLastParts(QString text, QChar separator, int count);

/// "a,,b," gives "a", "" and "b": nothing follows a final delimiter.
QStringList SplitByChar(const QString& text, QChar delimiter);

/// Ignores case. The part after the last delimiter always counts, also when it is empty; an empty text has no parts.
QStringList SplitByText(const QString& text, const QString& delimiter);
