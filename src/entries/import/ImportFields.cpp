#include "entries/import/ImportFields.h"

#include "foundation/text/Lists.h"

void TImportFieldList::Add(const QString& fieldName, const QString& caption, bool required, TContentType contentType) {
    Add(std::make_unique<TImportField>(TImportField{fieldName, caption, required, contentType}));
}

int TImportFieldList::IndexOfFieldName(const QString& fieldName) const {
    const auto found =
        std::find_if(begin(), end(), [&](const auto& field) { return SameText(field->FieldName, fieldName); });
    return found == end() ? -1 : int(found - begin());
}

QString TImportFieldList::GetCaption(const QString& fieldName, const QString& fallback) const {
    const int index = IndexOfFieldName(fieldName);
    return index < 0 ? fallback : GetItem(index)->Caption;
}

bool TImportFieldList::HasContentType(TContentType contentType) const {
    return std::any_of(begin(), end(), [=](const auto& field) { return field->ContentType == contentType; });
}

TFieldMap BuildFieldMap(const TImportFieldList& fields, const QStringList& columnNames,
                        const QList<TColumnChoice>& choices) {
    TFieldMap map;
    const auto unusedName = [&](const QString& caption) {
        QString name = caption;
        for (int number = 1; fields.IndexOfFieldName(name) >= 0 || map.IndexOf(name) >= 0; ++number)
            name = caption + QString::number(number);
        return name;
    };
    for (const TColumnChoice& column : choices) {
        if (column.Choice != ImportIgnoreKey)
            map.Add(column.Choice == ImportNewKey ? unusedName(column.Caption) : column.Choice, column.Column);
    }
    for (const auto& field : fields) {
        const int column = IndexOfTextInArray(columnNames, field->FieldName);
        if (field->IsHidden() && column >= 0)
            map.Add(field->FieldName, column);
    }
    return map;
}

QStringList MissingRequiredFields(const TImportFieldList& fields, const TFieldMap& map) {
    QStringList captions;
    for (const auto& field : fields) {
        if (field->Required && map.IndexOf(field->FieldName) < 0)
            captions += field->Caption;
    }
    return captions;
}
