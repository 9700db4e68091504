#pragma once

#include <QString>

// Finding things in a text. Unlike an index, a position counts from 1, and 0 means "not found".
// An empty part is never found.

/// These ignore case.
bool TextContains(const QString& text, const QString& part);
bool CharAtIs(const QString& text, int position, QChar c);
int PosText(const QString& part, const QString& text);
int PosTextFrom(const QString& part, const QString& text, int start);
int LastPosText(const QString& part, const QString& text);
int LastPosOfChar(QChar c, const QString& text);
int LastPosOfCharUpTo(QChar c, const QString& text, int count);
int PosOfNthCharFromEnd(QChar c, const QString& text, int n);

/// Here case counts.
int PosOfAnyChar(const QString& chars, const QString& text);
int PosCharFrom(QChar c, const QString& text, int start);
int PosOfNthChar(int n, QChar c, const QString& text);
int PosOfNthCharFrom(int start, int n, QChar c, const QString& text);

/// Only CR LF counts.
bool ContainsLineBreak(const QString& text);

/// The last run of digits in the text, or among its first `count` characters.
QString LastDigitGroup(const QString& text);
QString LastDigitGroupBefore(const QString& text, int count);

/// Whether all of `text` fits `mask`, case ignored. A null `oneChar` switches that wildcard off.
/// An empty text fits only the mask that is `anyChar` alone.
bool MatchWildcard(const QString& mask, const QString& text, QChar anyChar = u'*', QChar oneChar = u'?');
