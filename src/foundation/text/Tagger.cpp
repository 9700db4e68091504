#include "foundation/text/Tagger.h"

#include "foundation/tables/TokenizerTag.h"
#include "foundation/text/Encodings.h"
#include "toolkit/io/Files.h"
#include "toolkit/text/StringList.h"
#include "toolkit/text/Text.h"

#include <utility>

namespace {

/// The first of `lines` continues the last of `target`.
void Continue(QStringList& target, QStringList lines) {
    if (!target.isEmpty() && !lines.isEmpty())
        target.last() += lines.takeFirst();
    target += std::move(lines);
}

} // namespace

QStringList TQivTagger::ReplaceTags(const QStringList& lines) {
    return ProcessTags(lines, {}, {});
}

QString TQivTagger::ReplaceTags(const QString& text) {
    return ReplaceTags(QStringList{text}).join(CRLF);
}

QString TQivTagger::ReplaceTagsStr(const QString& text) {
    return ProcessTags(TextToLines(text), FileIn, FileOut).join(CRLF);
}

void TQivTagger::ReplaceTags(const QString& fileIn, const QString& fileOut) {
    const QByteArray bytes = ReadFileBytes(fileIn);
    const TEncoding encoding = DetectEncoding(bytes);
    const QStringList lines = ProcessTags(TextToLines(DecodeText(bytes, encoding)), fileIn, fileOut);
    if (Changed || AlwaysWriteToFile) {
        const QByteArray preamble = EncodingOfPreamble(bytes) ? PreambleOf(encoding) : QByteArray();
        WriteFileBytes(fileOut, preamble + EncodeText(LinesToText(lines), encoding));
    }
}

QString TQivTagger::ReplaceTagContent(const QString& text) {
    Changed = false;
    if (!OnTagFound)
        return text;

    const QString opening = TagBegin + TagPrefix;
    const QString closing = TagPostfix + TagEnd;
    QString result;
    QStringView rest = text;
    for (qsizetype begin = 0; (begin = rest.indexOf(opening, 0, Qt::CaseInsensitive)) >= 0;) {
        const qsizetype end = rest.indexOf(closing, begin + opening.size(), Qt::CaseInsensitive);
        if (end < 0)
            break;
        TFoundTag tag{.Tag = rest.first(end + closing.size()).sliced(begin).toString()};
        tag.Attributes = SplitKeyValueTags(ContentOf(tag.Tag));
        tag.SmallTag = tag.Attributes.value(0);
        Offer(tag);
        result.append(rest.first(begin)).append(tag.Replacement);
        rest = rest.sliced(end + closing.size());
    }
    return result.append(rest);
}

QString TQivTagger::GetSmallTag(const QString& fullTag) const {
    const QStringView content = ContentOf(fullTag);
    return content.left(content.indexOf(u' ')).toString();
}

QStringList TQivTagger::ProcessTags(const QStringList& lines, const QString& fileIn, const QString& fileOut) {
    Changed = false;
    FileIn = fileIn;
    FileOut = fileOut;
    if (OnBeforeReplaceTags)
        OnBeforeReplaceTags();

    QStringList output;
    QStringList pending;
    for (const QString& line : lines) {
        pending.append(QString());
        ProcessLine(line, pending, output);
    }
    Continue(output, std::move(pending));
    return output;
}

void TQivTagger::ProcessLine(QStringView line, QStringList& pending, QStringList& output) {
    const QString opening = TagBegin + TagPrefix;
    qsizetype copied = 0;
    qsizetype end = -1;
    for (qsizetype begin = line.indexOf(opening); begin >= 0;) {
        const qsizetype content = begin + opening.size();
        // Openings that all fail at the same end character search for it only once.
        if (end < content && (end = line.indexOf(TagEnd, content)) < 0)
            break;
        if (!line.sliced(content, end - content).endsWith(TagPostfix)) {
            begin = line.indexOf(opening, content);
            continue;
        }

        TFoundTag tag = ReadTag(line.sliced(begin, end + 1 - begin));
        pending.last() += line.sliced(copied, begin - copied);
        tag.TextBetweenTags = std::exchange(pending, {QString()});
        Offer(tag);
        Continue(output, std::move(tag.TextBetweenTags));
        Continue(output, {tag.Replacement});
        copied = end + 1;
        begin = line.indexOf(opening, copied);
    }
    pending.last() += line.sliced(copied);
}

TFoundTag TQivTagger::ReadTag(QStringView tag) const {
    TQivTokenizerTag tokenizer;
    tokenizer.TrimToken = true;
    tokenizer.Split(Trim(ContentOf(tag)));
    return {.Tag = tag.toString(), .SmallTag = NameOfLine(tokenizer.Tokens.value(0)), .Attributes = tokenizer.Tokens};
}

QStringView TQivTagger::ContentOf(QStringView tag) const {
    const qsizetype size = tag.size() - (1 + TagPrefix.size()) - (TagPostfix.size() + 1);
    return size > 0 ? tag.sliced(1 + TagPrefix.size(), size) : QStringView();
}

void TQivTagger::Offer(TFoundTag& tag) {
    tag.Replacement = tag.Tag;
    tag.Changed = Changed;
    if (OnTagFound)
        OnTagFound(tag);
    Changed = tag.Changed;
}
