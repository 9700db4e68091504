#pragma once

#include <QStringList>

// The start and the end of a text. Unless a routine says otherwise, case is ignored.

bool StrBeginsWith(const QString& text, const QString& prefix);
bool StrEndsWith(const QString& text, const QString& suffix);
bool StrEndsWithAny(const QString& text, const QStringList& suffixes);
bool StrEndsWithChar(const QString& text, QChar c);
QChar FirstCharDef(const QString& text, QChar fallback);

/// An empty text stays empty.
QString IncludeLeadingChar(QChar c, const QString& text);
QString IncludeTrailingChar(QChar c, const QString& text);

/// An empty text gives the suffix.
QString IncludeTrailingText(const QString& suffix, const QString& text);

/// Removes `part` when it stands at `position`, which counts from 1.
bool RemoveTextAt(QString& text, int position, const QString& part);
bool RemoveLeadingText(QString& text, const QString& prefix);
void RemoveTrailingText(QString& text, const QString& suffix);
QString WithoutLeadingText(QString text, const QString& prefix);
QString WithoutTrailingText(QString text, const QString& suffix);

/// Here case counts.
void RemoveLastChar(QChar c, QString& text);
