#include "foundation/tables/TokenizerTag.h"

namespace {

enum TTagState { BetweenAttributes, Name, AfterName, AfterEquals, BeforeValue, PlainValue, QuotedValue, AfterQuote };

constexpr QChar Blank = u' ';
constexpr QChar Quote = u'"';
constexpr QChar Equals = u'=';

} // namespace

void TQivTokenizerTag::NextChar(QChar c) {
    if (c < Blank)
        return;
    if (State() <= AfterName)
        NextNameChar(c);
    else
        NextValueChar(c);
}

void TQivTokenizerTag::NextNameChar(QChar c) {
    if (c == Quote || (State() == BetweenAttributes && (c == Blank || c == Equals)))
        return;
    if (c == Equals)
        return GotoStateOut(AfterEquals);
    if (c == Blank)
        return GotoState(AfterName);
    if (State() == AfterName) {
        Output(u"=");
        TokenEnd();
    }
    GotoStateOut(Name);
}

void TQivTokenizerTag::NextValueChar(QChar c) {
    const auto restart = [&] {
        TokenEnd();
        GotoState(BetweenAttributes);
        NextNameChar(c);
    };
    switch (State()) {
    case AfterEquals:
        if (c == Equals)
            return;
        [[fallthrough]];
    case BeforeValue:
        if (c == Blank)
            return GotoState(BeforeValue);
        return c == Quote ? GotoState(QuotedValue) : GotoStateOut(PlainValue);
    case PlainValue:
        return c == Blank ? restart() : Output();
    case QuotedValue:
        return c == Quote ? GotoState(AfterQuote) : Output();
    case AfterQuote:
        return c == Quote ? GotoStateOut(QuotedValue) : restart();
    }
}

bool TQivTokenizerTag::LineEndsToken() {
    if (Token().isEmpty())
        return false;
    if (!Token().contains(Equals))
        Output(u"=");
    return true;
}

void TQivKeyValueTagTokenizer::NextChar(QChar c) {
    if (c < Blank)
        return;
    switch (State()) {
    case BetweenAttributes:
        if (c != Blank && c != Quote && c != Equals)
            GotoStateOut(Name);
        return;
    case Name:
    case AfterName:
        if (c == Blank || c == Quote)
            return GotoState(AfterName);
        if (c != Equals && State() == AfterName)
            TokenEnd();
        return GotoStateOut(c == Equals ? BeforeValue : Name);
    case BeforeValue:
        if (c == Blank || c == Equals)
            return;
        return c == Quote ? GotoState(QuotedValue) : GotoStateOut(PlainValue);
    case PlainValue:
    case QuotedValue:
        if (c != (State() == PlainValue ? Blank : Quote))
            return Output();
        TokenEnd();
        return GotoState(BetweenAttributes);
    }
}

QStringList SplitKeyValueTags(QStringView text) {
    TQivKeyValueTagTokenizer tokenizer;
    tokenizer.Split(text);
    return tokenizer.Tokens;
}
