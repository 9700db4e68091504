#pragma once

#include "toolkit/Exception.h"

#include <QStringList>

#include <functional>

/// Splits texts into tokens. A subclass is a small state machine that is fed one character at a time.
/// The events are plain functions, since a handler may refuse a record by throwing.
class TQivTokenizer {
public:
    TQivTokenizer() = default;
    virtual ~TQivTokenizer() = default;
    Q_DISABLE_COPY_MOVE(TQivTokenizer)

    /// Splits one record into Tokens, or goes on with the record that the previous text left open.
    void Split(QStringView text);

    /// The records reported to OnRecordEnd, and the failures among them.
    int RecordCount() const { return FRecordCount; }
    int ErrorCount() const { return FErrorCount; }

    /// Whether the last text ended where a line break does not end the record.
    bool IgnoreBreak() const { return FState == IgnoreBreakState; }

    QStringList Tokens;
    bool TrimToken = false;
    bool FillTokenList = true;

    std::function<void(const QString& token)> OnTokenFound;
    /// What it throws is counted and goes to OnRecordError.
    std::function<void()> OnRecordEnd;
    std::function<void(const Exception& error)> OnRecordError;

protected:
    virtual void NextChar(QChar c) = 0;
    /// Whether the end of the text completes the token that is being built.
    virtual bool LineEndsToken() { return true; }

    /// Every record starts in state 0.
    int State() const { return FState; }
    const QString& Token() const { return FToken; }
    void GotoState(int state) { FState = state; }
    /// Adds the current character to the token, then changes the state.
    void GotoStateOut(int state);
    void Output() { FToken += FCurrentChar; }
    void Output(QStringView text) { FToken += text; }
    void TokenEnd();

    void ResetRecord();
    void ResetCounts();
    void ReportError(const Exception& error);
    /// Counts a record that never reached OnRecordEnd as failed.
    void RejectRecord(const Exception& error);

    QStringList* CurrentTokenList = &Tokens;
    /// In this state a line break becomes CharForBR and the record goes on.
    int IgnoreBreakState = -1;
    QString CharForBR;

private:
    void ReportRecord();

    QChar FCurrentChar;
    int FState = 0;
    QString FToken;
    int FRecordCount = 0;
    int FErrorCount = 0;
};
