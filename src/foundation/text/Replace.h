#pragma once

#include <QStringList>

/// Replaces the first `maxCount` matches, or all of them when that is not positive. Matches never overlap.
QString ReplaceAll(const QString& text, const QString& oldText, const QString& newText, int maxCount = 0,
                   bool ignoreCase = false);

/// Replaces several texts in one pass, so a replacement is never replaced again. Where two match at one place the
/// earlier in the list wins. Lists of different lengths change nothing.
QString ReplaceMulti(const QString& text, const QStringList& oldTexts, const QStringList& newTexts,
                     bool caseSensitive = true);

/// Replaces each single `c`; a doubled one stands for the character itself, as "&&" does in a menu caption.
QString ReplaceUnescapedChar(const QString& text, QChar c, const QString& replacement);

QString RemoveChar(QString text, QChar c);
QString DoubleChar(const QString& text, QChar c);
QString DigitsOnly(QString text);
