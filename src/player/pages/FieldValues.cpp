#include "player/pages/FieldValues.h"

#include "foundation/files/PathText.h"
#include "menu/model/ContentNode.h"
#include "menu/model/RvfString.h"
#include "player/OpenMenu.h"
#include "player/util/RichViewPlainText.h"

TFieldValues::TFieldValues(const TOpenMenu& menu) : FMenu(menu) {
    FTagger.TagPrefix = "jixt";
    FTagger.OnTagFound = [this](TFoundTag& tag) {
        tag.Replacement = FTagIni->ReadString("VantreloJixTags", tag.SmallTag);
    };
}

void TFieldValues::OpenTagFile() {
    if (FMenu.Options.cbUseTagIni)
        FTagIni.emplace(CombinePath(FMenu.MenuDir, FMenu.Options.eTagIni));
}

std::optional<QString> TFieldValues::GetFieldValue(const QString& fieldName, TContentNode* entry) {
    const TJixField* field = FMenu.FindField(fieldName);
    return entry && field ? GetFieldValue(*field, *entry) : std::nullopt;
}

std::optional<QString> TFieldValues::GetFieldValue(const TJixField& field, TContentNode& entry) {
    if (field.DataIdx < 0)
        return std::nullopt;
    const QString value = entry.Data.FieldsData.value(field.DataIdx);
    if (field.FieldType == cftMemo)
        return PlainTextOf(value);
    if (FTagIni && value.contains(FTagger.TagBegin))
        return entry.Data.FieldsData[field.DataIdx] = FTagger.ReplaceTags(value);
    return value;
}

bool TFieldValues::IsTreeIconField(const QString& fieldName) const {
    const TJixField* field = FMenu.FindField(fieldName);
    return field && field->DataIdx == FMenu.Project.Fields.TreeIconFieldDataIdx();
}

QString TFieldValues::PlainTextOf(const QString& value) {
    const auto rich = StripRVFStringHeader(value);
    if (!rich)
        return value;
    if (!FConverter)
        FConverter.emplace().setUndoRedoEnabled(false);
    FConverter->clear();
    FConverter->AppendRvf(rich->Rvf());
    return RichViewPlainText(*FConverter);
}
