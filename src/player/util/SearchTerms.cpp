#include "player/util/SearchTerms.h"

#include "foundation/text/Search.h"

#include <algorithm>

namespace {

enum TSearchState { stBetweenTerms, stAfterOpeningQuote, stInWord, stInPhrase };

} // namespace

void TQivTokenizerSearchStr::NextChar(QChar c) {
    if (c < u' ')
        return;
    const bool quoted = State() == stAfterOpeningQuote || State() == stInPhrase;
    const bool endsTerm = quoted ? c == u'"' : c == u' ' && State() == stInWord;

    if (endsTerm) {
        TokenEnd();
        GotoState(stBetweenTerms);
    } else if (c == u'"') {
        GotoState(stAfterOpeningQuote);
    } else if (c != u' ' || State() == stInPhrase) {
        GotoStateOut(quoted ? stInPhrase : stInWord);
    } else if (quoted) {
        GotoState(stInPhrase); // The first blank of a phrase is dropped.
    }
}

QStringList SplitSearchTerms(const QString& searchStr) {
    TQivTokenizerSearchStr tokenizer;
    tokenizer.Split(searchStr);
    tokenizer.Tokens.removeAll(QString());
    return tokenizer.Tokens;
}

bool ContainsAllSearchTerms(const QString& text, const QStringList& terms) {
    return std::ranges::all_of(terms, [&](const QString& term) { return TextContains(text, term); });
}

bool ContainsAllSearchTerms(const QString& text, const QString& searchStr) {
    return ContainsAllSearchTerms(text, SplitSearchTerms(searchStr));
}
