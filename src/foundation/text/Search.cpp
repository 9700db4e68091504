#include "foundation/text/Search.h"

#include "foundation/text/SmallValues.h"
#include "toolkit/text/Text.h"
#include "toolkit/text/Wildcards.h"

#include <algorithm>

namespace {

int ToPosition(qsizetype index) {
    return static_cast<int>(index + 1);
}

qsizetype ToIndex(int position) {
    return std::max(position, 1) - 1;
}

} // namespace

bool TextContains(const QString& text, const QString& part) {
    return PosText(part, text) > 0;
}

bool CharAtIs(const QString& text, int position, QChar c) {
    return position >= 1 && position <= text.size() && text[position - 1].toCaseFolded() == c.toCaseFolded();
}

int PosText(const QString& part, const QString& text) {
    return PosTextFrom(part, text, 1);
}

int PosTextFrom(const QString& part, const QString& text, int start) {
    return part.isEmpty() ? 0 : ToPosition(text.indexOf(part, ToIndex(start), Qt::CaseInsensitive));
}

int LastPosText(const QString& part, const QString& text) {
    return part.isEmpty() ? 0 : ToPosition(text.lastIndexOf(part, -1, Qt::CaseInsensitive));
}

int LastPosOfChar(QChar c, const QString& text) {
    return LastPosOfCharUpTo(c, text, static_cast<int>(text.size()));
}

int LastPosOfCharUpTo(QChar c, const QString& text, int count) {
    return count < 1 ? 0 : ToPosition(QStringView(text).left(count).lastIndexOf(c, -1, Qt::CaseInsensitive));
}

int PosOfNthCharFromEnd(QChar c, const QString& text, int n) {
    int position = n < 1 ? 0 : LastPosOfChar(c, text);
    while (position > 0 && --n > 0)
        position = LastPosOfCharUpTo(c, text, position - 1);
    return position;
}

int PosOfAnyChar(const QString& chars, const QString& text) {
    const auto found = std::ranges::find_first_of(text, chars);
    return found == text.end() ? 0 : ToPosition(found - text.begin());
}

int PosCharFrom(QChar c, const QString& text, int start) {
    return ToPosition(text.indexOf(c, ToIndex(start)));
}

int PosOfNthChar(int n, QChar c, const QString& text) {
    return PosOfNthCharFrom(1, n, c, text);
}

int PosOfNthCharFrom(int start, int n, QChar c, const QString& text) {
    int position = n < 1 ? 0 : PosCharFrom(c, text, start);
    while (position > 0 && --n > 0)
        position = PosCharFrom(c, text, position + 1);
    return position;
}

bool ContainsLineBreak(const QString& text) {
    return text.contains(CRLF);
}

QString LastDigitGroup(const QString& text) {
    return LastDigitGroupBefore(text, static_cast<int>(text.size()));
}

QString LastDigitGroupBefore(const QString& text, int count) {
    const QStringView head = QStringView(text).left(std::max(count, 0));
    const auto last = std::find_if(head.rbegin(), head.rend(), IsDigitChar);
    const auto first = std::find_if_not(last, head.rend(), IsDigitChar);
    return QStringView(first.base(), last.base()).toString();
}

bool MatchWildcard(const QString& mask, const QString& text, QChar anyChar, QChar oneChar) {
    return text.isEmpty() ? mask == anyChar : FitsWildcards(text, mask, anyChar, oneChar);
}
