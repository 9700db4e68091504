#pragma once

#include "foundation/text/Tagger.h"

class TJixFieldList;
struct TJixField;
struct TNodeData;

/// What the tags of a template stand for at one place of the site.
struct TTagValues {
    QString Title;
    QString SubTitle;
    QString SubFile;
    QString NavBack;

    /// Without a node every field is empty.
    const TNodeData* Node = nullptr;
};

/// Replaces the tags of the HTML templates. First each <!-- VUKT JixFilled=Feld --> whose field is empty drops the
/// text since the comment before it; then {VUKT_Name} becomes the encoded value of a built-in or a field.
class TTemplateFiller {
public:
    explicit TTemplateFiller(const TJixFieldList& fields);
    Q_DISABLE_COPY_MOVE(TTemplateFiller)

    QString Fill(const QString& text, const TTagValues& values);

    /// The tag stays in the text.
    std::function<void(const QString& name)> OnUnknownTag;

    /// The stored value of a file field that was written and names a local file.
    std::function<void(const QString& value)> OnFileLinked;

private:
    void ApplyCondition(TFoundTag& comment) const;
    std::optional<QString> BuiltInValue(const QString& name) const;
    std::optional<QString> FieldValue(const QString& name) const;
    const TJixField* FindField(const QString& name) const;
    QString TextOf(const TJixField& field) const;

    const TJixFieldList& FFields;
    TQivTagger FComments;
    TQivTagger FValueTags;
    TTagValues FValues;
};
