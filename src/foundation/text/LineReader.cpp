#include "foundation/text/LineReader.h"

#include "toolkit/text/Text.h"

#include <algorithm>

QString TLineReader::ReadLine() {
    const QStringView rest = QStringView(FText).sliced(FPosition);
    const auto end = std::ranges::find_if(rest, [](QChar c) { return c == u'\r' || c == u'\n'; });
    const QStringView line(rest.begin(), end);
    FLineEnded = end != rest.end();
    const qsizetype breakSize = QStringView(end, rest.end()).startsWith(CRLF) ? CRLF.size() : 1;
    FPosition = std::min(FPosition + line.size() + breakSize, FText.size());
    return line.toString();
}

TLineReader CreateTextFileReader(const QString& fileName, std::optional<TEncoding> encoding) {
    return TLineReader(ReadTextFile(fileName, encoding));
}
