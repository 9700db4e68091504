#pragma once

#include "foundation/tables/StringStrList.h"

#include <QStringList>

#include <functional>

/// A tag on its way through TQivTagger::OnTagFound, which may change the last three fields.
struct TFoundTag {
    /// The whole tag as it is written.
    QString Tag;
    /// The name of the first attribute; in ReplaceTagContent that attribute as it stands.
    QString SmallTag;
    /// Lines of "name=value".
    QStringList Attributes;

    /// The lines since the previous tag; clearing them drops that text. ReplaceTagContent offers none.
    QStringList TextBetweenTags;
    /// Starts as Tag, so a handler that does nothing leaves the tag in the text.
    QString Replacement;
    /// Carried from tag to tag, and finally to TQivTagger::Changed.
    bool Changed = false;
};

/// Finds the tags in a text and lets its owner replace each. A tag reads: begin character, prefix, attributes,
/// postfix, end character. Whatever is not a complete tag stays as it is.
class TQivTagger {
public:
    /// Here a tag lies on one line, and the case of prefix and postfix counts.
    QStringList ReplaceTags(const QStringList& lines);
    /// Takes the text as one line, so that a tag may hold line breaks.
    QString ReplaceTags(const QString& text);
    /// Works on the lines of the text, and drops a break at its very end.
    QString ReplaceTagsStr(const QString& text);
    /// Writes in the encoding that it read. Throws EInOutError.
    void ReplaceTags(const QString& fileIn, const QString& fileOut);

    /// Here a tag ends only with postfix and end character together, may span lines, and case is ignored.
    QString ReplaceTagContent(const QString& text);

    /// The text of a whole tag from its prefix to its first blank or its postfix.
    QString GetSmallTag(const QString& fullTag) const;

    QChar TagBegin = u'{';
    QChar TagEnd = u'}';
    QString TagPrefix;
    QString TagPostfix;
    /// Otherwise the output file is written only when the handler reported a change.
    bool AlwaysWriteToFile = true;

    /// For the handler's own use.
    QStringList Params;
    TStringStrList ParamsEx;

    /// These describe the last run.
    QString FileIn;
    QString FileOut;
    bool Changed = false;

    /// Plain functions, since what a handler throws has to reach the caller.
    std::function<void()> OnBeforeReplaceTags;
    std::function<void(TFoundTag& tag)> OnTagFound;

private:
    QStringList ProcessTags(const QStringList& lines, const QString& fileIn, const QString& fileOut);
    void ProcessLine(QStringView line, QStringList& pending, QStringList& output);
    TFoundTag ReadTag(QStringView tag) const;
    QStringView ContentOf(QStringView tag) const;
    void Offer(TFoundTag& tag);
};
