#include "foundation/text/Split.h"

#include "foundation/text/Affixes.h"
#include "foundation/text/Search.h"

TTextHalves SplitAtText(const QString& text, const QString& separator) {
    const qsizetype at = separator.isEmpty() ? -1 : text.indexOf(separator);
    if (at < 0)
        return {text, {}};
    return {text.first(at), text.sliced(at + separator.size())};
}

QString TextAfterChar(const QString& text, QChar c) {
    return SplitAtText(text, c).Right;
}

QString ExtractLastParts(QString text, QChar separator, int count) {
    RemoveTrailingText(text, separator);
    return text.sliced(PosOfNthCharFromEnd(separator, text, count));
}

QStringList SplitByChar(const QString& text, QChar delimiter) {
    QStringList parts = text.split(delimiter);
    if (parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

QStringList SplitByText(const QString& text, const QString& delimiter) {
    if (text.isEmpty())
        return {};
    return delimiter.isEmpty() ? QStringList{text} : text.split(delimiter, Qt::KeepEmptyParts, Qt::CaseInsensitive);
}
