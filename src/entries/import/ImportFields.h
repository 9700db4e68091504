#pragma once

#include "foundation/tables/StringIntList.h"
#include "foundation/tables/TypedObjectList.h"
#include "foundation/text/CompareValues.h"

// The targets of a table import, and which column goes to which of them.

/// A field that an import can fill.
struct TImportField {
    QString FieldName;
    /// Empty for a hidden field, which takes the column of its name without asking.
    QString Caption;
    bool Required = false;
    TContentType ContentType = ctString;

    bool IsHidden() const { return Caption.isEmpty(); }
};

/// Names are looked up without regard to case.
class TImportFieldList : public TTypedObjectList<TImportField> {
public:
    using TTypedObjectList::Add;
    void Add(const QString& fieldName, const QString& caption, bool required, TContentType contentType);
    void AddHidden(const QString& fieldName) { Add(fieldName, {}, false, ctString); }

    int IndexOfFieldName(const QString& fieldName) const;
    QString GetCaption(const QString& fieldName, const QString& fallback) const;
    bool HasContentType(TContentType contentType) const;
};

/// The choices for a column besides the fields.
inline const QString ImportNewKey = QStringLiteral("ID_IMPORT_NEW");
inline const QString ImportIgnoreKey = QStringLiteral("ID_IMPORT_IGNORE");

/// What is to become of one column of the source.
struct TColumnChoice {
    int Column = 0;
    QString Caption;
    /// The name of a field, or one of the two keys.
    QString Choice;
};

/// The names of the fields to fill, each with the index of its column.
using TFieldMap = TStringIntList;

/// A column that goes to a new field gives that its caption, numbered if the name is taken.
TFieldMap BuildFieldMap(const TImportFieldList& fields, const QStringList& columnNames,
                        const QList<TColumnChoice>& choices);

/// The captions of the required fields that the map lacks.
QStringList MissingRequiredFields(const TImportFieldList& fields, const TFieldMap& map);
