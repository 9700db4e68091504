#include "foundation/files/TextFiles.h"

#include "foundation/text/Encodings.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/Ansi.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

namespace {

QString ReadAnsiLines(const QString& fileName) {
    return TextToLines(FromAnsi(ReadFileBytes(fileName))).join(CRLF);
}

} // namespace

void SaveTextFile(const QString& fileName, const QString& text) {
    WriteFileBytes(fileName, ToAnsi(text));
}

QString LoadTextFile(const QString& fileName, bool useStringList) {
    if (!FileExists(fileName))
        return {};
    return useStringList ? LinesToText(TextToLines(ReadTextFile(fileName, encANSI))) : ReadAnsiLines(fileName);
}

QString ReadFileTextBetween(const QString& fileName, const QString& startMark, const QString& endMark) {
    const QString text = ReadAnsiLines(fileName);
    const auto find = [&](const QString& mark, qsizetype from) {
        return mark.isEmpty() ? -1 : text.indexOf(mark, from, Qt::CaseInsensitive);
    };
    const qsizetype mark = find(startMark, 0);
    if (mark < 0)
        return {};
    const qsizetype start = mark + startMark.size();
    const qsizetype end = find(endMark, start);
    return end < 0 ? text.sliced(start) : text.sliced(start, end - start);
}
