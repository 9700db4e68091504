#pragma once

#include <QStringList>

// Putting texts together.

/// The parts that are not empty, with the separator between them.
QString ConcatWithSeparator(const QString& separator, const QString& a, const QString& b);
QString ConcatWithSeparator3(const QString& separator, const QString& a, const QString& b, const QString& c);

QString JoinStrings(const QStringList& items, const QString& separator);
QString RepeatText(const QString& text, int count);
QString PadRight(const QString& text, int count, QChar fill = u' ');

/// "1 Datei", "0 Dateien".
QString CountText(const QString& singular, const QString& plural, qint64 count);

/// "Bild.jpg", 7, 3 and "_" give "Bild_007.jpg". With fewer than one digit the name stays as it is.
QString InsertNumberBeforeExt(QString fileName, int number, int digits, const QString& separator);

/// One field of a CSV line with the separator behind it, quoted when it holds the quote or the separator.
/// `escapeBreaks` writes a line break as \n and doubles the backslashes; a break alone is no reason to quote.
QString QuoteCSVField(const QString& value, const QString& separator, const QString& quote, bool escapeBreaks = false);
