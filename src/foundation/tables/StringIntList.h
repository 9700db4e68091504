#pragma once

#include "foundation/tables/IntegerList.h"
#include "foundation/tables/KeyedList.h"

class TCustomIniFile;

/// Keys with a number each.
class TStringIntList : public TKeyedList<int> {
public:
    using TKeyedList::TKeyedList;

    /// These two return the new index, and -1 when the key or the value is already there.
    int AddUnique(const QString& key, int value);
    int AddUniqueValue(const QString& key, int value);

    /// These two overwrite the entry that has the key or the value, or add one; they return its index.
    int AddUniqueReplace(const QString& key, int value);
    int AddUniqueValueReplace(const QString& key, int value);

    /// A key that is missing is added with `startValue`.
    void IncValue(const QString& key, int startValue = 1);

    std::optional<QString> KeyOfValue(int value) const;
    QString KeyOfValueDef(int value, const QString& fallback) const { return KeyOfValue(value).value_or(fallback); }
    TValueCount CountValue(int value) const;
    /// The smallest integer for an empty list.
    int MaxValue() const;
    TIntegerList Values() const;

    /// Lines of "key=value".
    QString Text() const;

    /// "1|a,22|b". Setting it appends to the list, and throws EConvertError for a value that is no number.
    QString CommaTextWithInt() const;
    void SetCommaTextWithInt(const QString& text);

    /// Each entry is the text "key;value" under a numbered name. Other keys of the section are left alone.
    void LoadFromIni(const TCustomIniFile& ini, const QString& section, const QString& keyPrefix);
    void SaveToIni(TCustomIniFile& ini, const QString& section, const QString& keyPrefix) const;

    /// The entries are the keys of the section.
    void LoadFromIniKV(const TCustomIniFile& ini, const QString& section, int fallback);
    void SaveToIniKV(TCustomIniFile& ini, const QString& section) const;
};
