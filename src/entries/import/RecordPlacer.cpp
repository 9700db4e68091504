#include "entries/import/RecordPlacer.h"

#include "entries/export/EntryRecords.h"
#include "entries/fields/FieldValues.h"
#include "menu/model/RvfString.h"
#include "project/Conversions.h"
#include "project/Defaults.h"
#include "project/Project.h"
#include "toolkit/text/Numbers.h"

namespace {

QString ImportValueForField(TJixFieldType type, const QString& value) {
    if (type == cftLogic)
        return ConvertToLogic(value);
    return type == cftMemo && !IsRVFString(value) ? PlainToRVFString(value) : value;
}

} // namespace

void TRecordPlacer::ImportRecord(const TStringStrList& keysValues) {
    if (keysValues.Count() == 0)
        return;
    const auto numberIn = [&](const QString& column) { return TryStrToInt(keysValues.GetValueDef(column, {})); };

    const TJixFieldList& fields = FBatch.Project().Fields;
    QStringList values = InitContent(fields);
    for (const TStrStr& pair : keysValues)
        FillField(fields, values, pair.Key, ImportValueForField(fields.GetFieldType(pair.Key), pair.Value));

    const std::optional<int> parentID = numberIn(ParentIDColumn);
    TContentNode* parent = parentID ? FCategories.value(*parentID, FRoot) : FRoot;
    TContentNode* node = FBatch.Add({.Type = numberIn(IsCategoryColumn) == 1 ? ntCategory : ntEntry,
                                     .Caption = GetFieldValue(fields, values, TitleFieldName),
                                     .Values = values,
                                     .Target = parent,
                                     .Mode = parent && !parent->IsCategory() ? amInsertAfter : amAddChildLast});

    if (const std::optional<QString> script = keysValues.GetValue(ScriptColumn))
        node->Data.Script.LoadFromCSV(*script);
    if (const std::optional<int> id = numberIn(IDColumn); id && node->IsCategory())
        FCategories.insert(*id, node);
}

TImportFieldList ImportFieldsOf(const TJixFieldList& fields) {
    TImportFieldList targets;
    for (const auto& field : fields)
        targets.Add(field->Name, field->Caption, false, ctString);
    for (const QString& column : StructureColumns)
        targets.AddHidden(column);
    return targets;
}

TImportResult ImportEntriesByName(TNodeBatch& batch, const TTableSource& source, TContentNode* root) {
    TRecordPlacer placer(batch, root);
    TTableImport job{.Source = source, .OnRecord = [&](const TStringStrList& record) { placer.ImportRecord(record); }};
    for (const QString& name : ReadColumnNames(source))
        job.Map.Add(name, job.Map.Count());
    return ImportTable(job, {});
}
