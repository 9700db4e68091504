#pragma once

#include "foundation/tables/Tokenizer.h"

/// Splits what the user searches for into terms: blanks separate them, and double quotes hold a phrase together.
class TQivTokenizerSearchStr : public TQivTokenizer {
protected:
    void NextChar(QChar c) override;
    bool LineEndsToken() override { return !Token().isEmpty(); }
};

/// The terms that are not empty.
QStringList SplitSearchTerms(const QString& searchStr);

/// In any order and any case; true when there is no term. For many texts, split the terms once.
bool ContainsAllSearchTerms(const QString& text, const QStringList& terms);
bool ContainsAllSearchTerms(const QString& text, const QString& searchStr);
