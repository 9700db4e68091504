#include "entries/fields/FieldValues.h"

#include <algorithm>

namespace {

int DataIdxOf(const TJixFieldList& fields, const QString& fieldName) {
    const int index = fields.IndexOfName(fieldName);
    return index < 0 ? -1 : fields.GetItem(index)->DataIdx;
}

/// Returns the former DataIdx for each new one. The values keep their order, and those of new fields come last.
QList<int> RenumberDataIndexes(TJixFieldList& fields) {
    QList<TJixField*> byValue;
    for (const auto& field : fields)
        byValue += field.get();
    std::ranges::stable_sort(byValue, {},
                             [](const TJixField* field) { return std::pair(field->DataIdx < 0, field->DataIdx); });
    QList<int> sources;
    for (TJixField* field : std::as_const(byValue))
        sources += std::exchange(field->DataIdx, int(sources.size()));
    return sources;
}

} // namespace

QStringList InitContent(const TJixFieldList& fields) {
    return QStringList(fields.Count());
}

void FillField(const TJixFieldList& fields, QStringList& content, const QString& fieldName, const QString& value) {
    const int dataIdx = fieldName == IgnoredFieldName ? -1 : DataIdxOf(fields, fieldName);
    if (dataIdx >= 0 && dataIdx < content.size())
        content[dataIdx] = value;
}

QString GetFieldValue(const TJixFieldList& fields, const QStringList& content, const QString& fieldName) {
    return content.value(DataIdxOf(fields, fieldName));
}

void AdjustNodeValues(TJixFieldList& fields, TContentTree& tree) {
    const QList<int> sources = RenumberDataIndexes(fields);
    qsizetype inPlace = 0;
    while (inPlace < sources.size() && sources[inPlace] == inPlace)
        ++inPlace;

    for (TContentNode* node = tree.First(); node; node = node->Next()) {
        QStringList& values = node->Data.FieldsData;
        QStringList moved;
        for (qsizetype i = inPlace; i < sources.size(); ++i)
            moved += values.value(sources[i]);
        values.resize(inPlace);
        values += moved;
    }
}
