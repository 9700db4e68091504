#include "foundation/tables/Tokenizer.h"

#include "toolkit/text/Text.h"

void TQivTokenizer::Split(QStringView text) {
    if (!IgnoreBreak()) {
        ResetRecord();
        CurrentTokenList->clear();
    }
    for (const QChar c : text) {
        FCurrentChar = c;
        NextChar(c);
    }
    if (IgnoreBreak()) {
        Output(CharForBR);
        return;
    }
    if (!text.isEmpty() && LineEndsToken())
        TokenEnd();
    ReportRecord();
}

void TQivTokenizer::GotoStateOut(int state) {
    Output();
    GotoState(state);
}

void TQivTokenizer::TokenEnd() {
    // The token leaves as a copy of its own size, so that the buffer grows only once for all tokens.
    const QString token = TrimToken ? Trim(FToken) : QStringView(FToken).toString();
    FToken.resize(0);
    if (FillTokenList)
        CurrentTokenList->append(token);
    if (OnTokenFound)
        OnTokenFound(token);
}

void TQivTokenizer::ResetRecord() {
    FToken.resize(0);
    FState = 0;
}

void TQivTokenizer::ResetCounts() {
    FRecordCount = 0;
    FErrorCount = 0;
}

void TQivTokenizer::ReportError(const Exception& error) {
    ++FErrorCount;
    if (OnRecordError)
        OnRecordError(error);
}

void TQivTokenizer::RejectRecord(const Exception& error) {
    ++FRecordCount;
    ReportError(error);
}

void TQivTokenizer::ReportRecord() {
    if (!OnRecordEnd)
        return;
    ++FRecordCount;
    try {
        OnRecordEnd();
    } catch (const Exception& error) {
        ReportError(error);
    }
}
