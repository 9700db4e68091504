#pragma once

#include "foundation/tables/Tokenizer.h"

/// Splits the attributes of a tag into "name=value" tokens. A name alone gives "name=", and a doubled quote inside
/// a quoted value is one quote.
class TQivTokenizerTag : public TQivTokenizer {
protected:
    void NextChar(QChar c) override;
    bool LineEndsToken() override;

private:
    void NextNameChar(QChar c);
    void NextValueChar(QChar c);
};

/// The simpler relative: a key alone stays without "=", and a quoted value ends at the next quote.
class TQivKeyValueTagTokenizer : public TQivTokenizer {
protected:
    void NextChar(QChar c) override;
    bool LineEndsToken() override { return !Token().isEmpty(); }
};

QStringList SplitKeyValueTags(QStringView text);
