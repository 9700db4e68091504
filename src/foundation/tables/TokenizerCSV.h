#pragma once

#include "foundation/tables/TokenizerTable.h"

/// Splits CSV. A quoted field may run over several lines, whose breaks become blanks. Text after a closing quote is
/// dropped, and so is every control character but the separator.
class TQivTokenizerCSV : public TQivTokenizerTable {
public:
    explicit TQivTokenizerCSV(QChar sepField = u';', QChar sepText = u'"');

    QChar SepField;
    QChar SepText;

protected:
    void NextChar(QChar c) override;
};

/// Splits lines at a separator and knows no quoting.
class TQivTokenizerTextTable : public TQivTokenizerTable {
public:
    QChar SepField = u'\t';

protected:
    void NextChar(QChar c) override;
};
