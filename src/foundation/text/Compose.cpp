#include "foundation/text/Compose.h"

#include "foundation/text/Replace.h"

QString ConcatWithSeparator(const QString& separator, const QString& a, const QString& b) {
    return a.isEmpty() || b.isEmpty() ? a + b : a + separator + b;
}

QString ConcatWithSeparator3(const QString& separator, const QString& a, const QString& b, const QString& c) {
    return ConcatWithSeparator(separator, a, ConcatWithSeparator(separator, b, c));
}

QString JoinStrings(const QStringList& items, const QString& separator) {
    return items.join(separator);
}

QString RepeatText(const QString& text, int count) {
    return text.repeated(count);
}

QString PadRight(const QString& text, int count, QChar fill) {
    return text.leftJustified(count, fill);
}

QString CountText(const QString& singular, const QString& plural, qint64 count) {
    return QString::number(count) + u' ' + (count == 1 ? singular : plural);
}

QString InsertNumberBeforeExt(QString fileName, int number, int digits, const QString& separator) {
    if (digits < 1)
        return fileName;
    const qsizetype point = fileName.lastIndexOf(u'.');
    return fileName.insert(point < 0 ? fileName.size() : point, separator + QString::asprintf("%.*d", digits, number));
}

QString QuoteCSVField(const QString& value, const QString& separator, const QString& quote, bool escapeBreaks) {
    const QString text = escapeBreaks
                             ? ReplaceMulti(DoubleChar(value, u'\\'), {quote, "\r", "\n"}, {quote + quote, "\\n", ""})
                             : ReplaceAll(value, quote, quote + quote);
    const auto holds = [&](const QString& part) { return !part.isEmpty() && text.contains(part); };
    return holds(quote) || holds(separator) ? quote + text + quote + separator : text + separator;
}
