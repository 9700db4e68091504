#pragma once

#include <QByteArray>

#include <optional>

/// One lexical unit of RTF.
struct TRtfToken {
    enum TKind { GroupStart, GroupEnd, Word, Text, Binary };

    TKind Kind;
    /// A control word or symbol without its backslash, or the bytes of a text.
    QByteArray Data;
    std::optional<int> Number;
};

/// Splits RTF into tokens. It throws EReadError at the end of the data, which a complete text never reaches.
class TRtfTokenizer {
public:
    explicit TRtfTokenizer(QByteArrayView rtf) : FRest(rtf) {}

    TRtfToken Next();

private:
    QByteArrayView Take(qsizetype count);
    template <typename TPredicate>
    QByteArrayView TakeWhile(TPredicate matches);
    TRtfToken ReadControl();
    TRtfToken ReadWord();

    QByteArrayView FRest;
};
