#include "foundation/text/Affixes.h"

#include <algorithm>

bool StrBeginsWith(const QString& text, const QString& prefix) {
    return prefix.isEmpty() || text.startsWith(prefix, Qt::CaseInsensitive);
}

bool StrEndsWith(const QString& text, const QString& suffix) {
    return suffix.isEmpty() || text.endsWith(suffix, Qt::CaseInsensitive);
}

bool StrEndsWithAny(const QString& text, const QStringList& suffixes) {
    return std::ranges::any_of(suffixes, [&](const QString& suffix) { return StrEndsWith(text, suffix); });
}

bool StrEndsWithChar(const QString& text, QChar c) {
    return text.endsWith(c, Qt::CaseInsensitive);
}

QChar FirstCharDef(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.front();
}

QString IncludeLeadingChar(QChar c, const QString& text) {
    return text.isEmpty() || text.startsWith(c, Qt::CaseInsensitive) ? text : c + text;
}

QString IncludeTrailingChar(QChar c, const QString& text) {
    return text.isEmpty() || StrEndsWithChar(text, c) ? text : text + c;
}

QString IncludeTrailingText(const QString& suffix, const QString& text) {
    return StrEndsWith(text, suffix) ? text : text + suffix;
}

bool RemoveTextAt(QString& text, int position, const QString& part) {
    if (position < 1 || !QStringView(text).mid(position - 1).startsWith(part, Qt::CaseInsensitive))
        return false;
    text.remove(position - 1, part.size());
    return true;
}

bool RemoveLeadingText(QString& text, const QString& prefix) {
    return RemoveTextAt(text, 1, prefix);
}

void RemoveTrailingText(QString& text, const QString& suffix) {
    if (StrEndsWith(text, suffix))
        text.chop(suffix.size());
}

QString WithoutLeadingText(QString text, const QString& prefix) {
    RemoveLeadingText(text, prefix);
    return text;
}

QString WithoutTrailingText(QString text, const QString& suffix) {
    RemoveTrailingText(text, suffix);
    return text;
}

void RemoveLastChar(QChar c, QString& text) {
    if (text.endsWith(c))
        text.chop(1);
}
