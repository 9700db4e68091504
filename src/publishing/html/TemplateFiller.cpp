#include "publishing/html/TemplateFiller.h"

#include "foundation/files/PathText.h"
#include "foundation/text/Affixes.h"
#include "foundation/text/Html.h"
#include "menu/model/ContentNode.h"
#include "menu/model/JixField.h"
#include "menu/model/RvfString.h"
#include "toolkit/Exception.h"
#include "toolkit/richtext/Rvf.h"
#include "toolkit/text/Text.h"

namespace {

constexpr std::pair<QStringView, QString TTagValues::*> BuiltIns[] = {
    {u"JixTitle", &TTagValues::Title},
    {u"JixSubTitle", &TTagValues::SubTitle},
    {u"JixSubFile", &TTagValues::SubFile},
    {u"JixNavBack", &TTagValues::NavBack},
};

/// A formatted text that does not load shows nothing in the menu either.
QString PlainTextOfMemo(const QString& value) {
    const std::optional<TRVFString> rich = StripRVFStringHeader(value);
    try {
        return rich ? PlainTextOf(ReadRvf(rich->Rvf())) : value;
    } catch (const EReadError&) {
        return {};
    }
}

} // namespace

TTemplateFiller::TTemplateFiller(const TJixFieldList& fields) : FFields(fields) {
    FComments.TagBegin = u'<';
    FComments.TagPrefix = "!--";
    FComments.TagPostfix = "--";
    FComments.TagEnd = u'>';
    FComments.OnTagFound = [this](TFoundTag& comment) { ApplyCondition(comment); };

    FValueTags.TagPrefix = "VUKT_";
    FValueTags.OnTagFound = [this](TFoundTag& tag) {
        const QString& name = tag.SmallTag;
        if (const std::optional<QString> value = StrBeginsWith(name, "Jix") ? BuiltInValue(name) : FieldValue(name))
            tag.Replacement = StrToHtml(*value, true, false, true);
        else if (OnUnknownTag)
            OnUnknownTag(name);
    };
}

QString TTemplateFiller::Fill(const QString& text, const TTagValues& values) {
    FValues = values;
    return FValueTags.ReplaceTags(FComments.ReplaceTags(text));
}

void TTemplateFiller::ApplyCondition(TFoundTag& comment) const {
    QString name = comment.Attributes.value(1);
    if (!SameText(comment.SmallTag, u"VUKT") || !RemoveLeadingText(name, "JixFilled="))
        return;
    const TJixField* field = FindField(name);
    if (!field || TextOf(*field).isEmpty())
        comment.TextBetweenTags.clear();
}

std::optional<QString> TTemplateFiller::BuiltInValue(const QString& name) const {
    for (const auto& [builtIn, value] : BuiltIns) {
        if (SameText(name, builtIn))
            return FValues.*value;
    }
    return std::nullopt;
}

std::optional<QString> TTemplateFiller::FieldValue(const QString& name) const {
    const TJixField* field = FindField(name);
    if (!field)
        return std::nullopt;
    QString text = TextOf(*field);
    if (field->FieldType != cftFile && field->FieldType != cftFileOrFolder)
        return text;
    if (!text.isEmpty() && !IsUrl(text) && OnFileLinked)
        OnFileLinked(text);
    return text.replace(u'\\', u'/');
}

const TJixField* TTemplateFiller::FindField(const QString& name) const {
    const int index = FFields.IndexOfName(name);
    return index < 0 ? nullptr : FFields.GetItem(index);
}

QString TTemplateFiller::TextOf(const TJixField& field) const {
    const QString value = FValues.Node ? FValues.Node->FieldsData.value(field.DataIdx) : QString();
    return field.FieldType == cftMemo ? PlainTextOfMemo(value) : value;
}
