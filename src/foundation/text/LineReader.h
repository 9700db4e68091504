#pragma once

#include "foundation/text/Encodings.h"

/// Hands out a text line by line. A line ends with CR LF, CR or LF.
class TLineReader {
public:
    explicit TLineReader(QString text) : FText(std::move(text)) {}

    bool AtEnd() const { return FPosition == FText.size(); }

    /// Without its break; empty at the end.
    QString ReadLine();
    /// Whether a line break followed the line that was read last.
    bool LineEnded() const { return FLineEnded; }

private:
    QString FText;
    qsizetype FPosition = 0;
    bool FLineEnded = false;
};

/// Decodes as DecodeText does. Throws EInOutError.
TLineReader CreateTextFileReader(const QString& fileName, std::optional<TEncoding> encoding = std::nullopt);
