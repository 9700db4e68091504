#include "toolkit/richtext/RtfTokenizer.h"

#include "toolkit/Exception.h"

#include <algorithm>

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

QByteArrayView TRtfTokenizer::Take(qsizetype count) {
    if (count < 0 || count > FRest.size())
        throw EReadError("Der RTF-Text ist unvollständig.");
    return std::exchange(FRest, FRest.sliced(count)).first(count);
}

template <typename TPredicate>
QByteArrayView TRtfTokenizer::TakeWhile(TPredicate matches) {
    return Take(std::ranges::find_if_not(FRest, matches) - FRest.begin());
}

TRtfToken TRtfTokenizer::Next() {
    TakeWhile(IsLineEnd);
    const QByteArrayView text = TakeWhile([](char c) { return c != '{' && c != '}' && c != '\\' && !IsLineEnd(c); });
    if (!text.isEmpty())
        return {TRtfToken::Text, text.toByteArray()};
    switch (Take(1).front()) {
    case '{':
        return {TRtfToken::GroupStart};
    case '}':
        return {TRtfToken::GroupEnd};
    default:
        return ReadControl();
    }
}

TRtfToken TRtfTokenizer::ReadControl() {
    if (!FRest.isEmpty() && IsLetter(FRest.front()))
        return ReadWord();
    const QByteArray symbol = Take(1).toByteArray();
    if (symbol == "'")
        return {TRtfToken::Text, QByteArray::fromHex(Take(2).toByteArray())};
    if (symbol == "\\" || symbol == "{" || symbol == "}")
        return {TRtfToken::Text, symbol};
    return {TRtfToken::Word, IsLineEnd(symbol.front()) ? "par" : symbol};
}

TRtfToken TRtfTokenizer::ReadWord() {
    TRtfToken token{TRtfToken::Word, TakeWhile(IsLetter).toByteArray()};
    const bool negative = FRest.size() > 1 && FRest[0] == '-' && IsDigit(FRest[1]);
    Take(negative ? 1 : 0);
    if (const QByteArrayView digits = TakeWhile(IsDigit); !digits.isEmpty())
        token.Number = negative ? -digits.toInt() : digits.toInt();
    Take(FRest.startsWith(' ') ? 1 : 0);
    if (token.Data == "bin")
        return {TRtfToken::Binary, Take(token.Number.value_or(0)).toByteArray()};
    return token;
}
