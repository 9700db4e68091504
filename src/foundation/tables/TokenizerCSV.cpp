#include "foundation/tables/TokenizerCSV.h"

namespace {

enum TCSVState { FieldStart, PlainField, InsideQuotes, AfterQuote };

} // namespace

TQivTokenizerCSV::TQivTokenizerCSV(QChar sepField, QChar sepText) : SepField(sepField), SepText(sepText) {
    IgnoreBreakState = InsideQuotes;
    CharForBR = QStringLiteral(" ");
}

void TQivTokenizerCSV::NextChar(QChar c) {
    if (c == SepField && State() != InsideQuotes) {
        TokenEnd();
        GotoState(FieldStart);
        return;
    }
    if (c < u' ' && c != SepField)
        return;

    switch (State()) {
    case FieldStart:
        return c == SepText ? GotoState(InsideQuotes) : GotoStateOut(PlainField);
    case PlainField:
        return Output();
    case InsideQuotes:
        return c == SepText ? GotoState(AfterQuote) : Output();
    case AfterQuote:
        if (c == SepText)
            GotoStateOut(InsideQuotes);
    }
}

void TQivTokenizerTextTable::NextChar(QChar c) {
    if (c == SepField)
        TokenEnd();
    else
        Output();
}
